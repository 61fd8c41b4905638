/*
 * Starts child programs and collects what they write through a pipe. spawnPiped hands its caller
 * the process id and the pipe's reading end, and the caller must close the one and wait for the
 * other. readFrom drains a descriptor against a deadline, and runToEnd joins the two and cleans up
 * after the child on success and on timeout.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <stdexcept>

extern char** environ;

namespace {

std::int64_t monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace

std::vector<std::string> environmentWithout(const std::vector<std::string>& dropped)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Only the part before the first '=' is compared, so dropping DISPLAY leaves
        // WAYLAND_DISPLAY in place.
        if (std::find(dropped.begin(), dropped.end(), entry.substr(0, entry.find('='))) == dropped.end())
            env.push_back(entry);
    }
    return env;
}

PipedChild spawnPiped(const std::vector<std::string>& argv, const std::vector<std::string>& env, int childFd,
                      bool discardErrors)
{
    // Close-on-exec, so that the child keeps only its copy at `childFd`.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 does not inherit close-on-exec, so it stays open in the new program.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], childFd);
    if (discardErrors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // These arrays borrow the strings of `argv` and `env`, and each must end in a null pointer.
    std::vector<char*> args, envp;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this writing end, reading would never reach end of file.
    close(pipeFds[1]);
    if (failed) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failed));
    }
    return {pid, pipeFds[0]};
}

std::string readFrom(int fd, int timeoutMs, bool oneLine)
{
    std::string text;
    const std::int64_t deadline = monotonicMs() + timeoutMs;
    char buffer[4096];
    for (;;) {
        // Worked out afresh each round, so the timeout bounds the whole read and not each wait.
        // Testing for 0 or less first keeps a negative value from poll, which would take it as no
        // limit.
        const std::int64_t left = deadline - monotonicMs();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) == 0)
            throw std::runtime_error("no answer within " + std::to_string(timeoutMs / 1000) + " s");
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(n));
        // The last chunk is kept whole, so text after the newline may be returned too.
        if (oneLine && text.find('\n') != std::string::npos)
            return text;
    }
}

std::string runToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& env, int timeoutMs)
{
    const PipedChild child = spawnPiped(argv, env, STDOUT_FILENO);
    std::string output;
    try {
        output = readFrom(child.outputFd, timeoutMs, false);
    } catch (const std::exception& e) {
        kill(child.pid, SIGKILL);
        // Waiting after the kill reaps the child, which would otherwise remain as a zombie.
        waitpid(child.pid, nullptr, 0);
        close(child.outputFd);
        throw std::runtime_error(argv[0] + ": " + e.what());
    }
    close(child.outputFd);
    int status = 0;
    // The output has been drained by now, so the child cannot be stuck on a full pipe.
    waitpid(child.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " failed; it printed:\n" + output);
    return output;
}
