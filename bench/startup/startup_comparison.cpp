// Start-up of the main window against a bare Qt dialog (and, to tell Qt's
// font set-up from our own work, the same dialog with one Chinese label),
// side by side under a private Xvfb with no window manager: one warm-up run
// each, then runs in turn, medians of the time to first paint and of peak
// memory; then, once each under callgrind, the instructions up to the
// first paint.
//   quilane_startup_comparison <main window program> <bare dialog program> [runs]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "callgrind_dumps.h"
#include "child_process.h"

namespace {

constexpr double kTimeTarget = 1.15;
constexpr double kMemoryTarget = 1.2;
constexpr int kRunTimeoutMs = 30'000;
constexpr int kCallgrindTimeoutMs = 300'000;

struct Sample {
    double firstPaintMs = 0;
    double peakRssMb = 0;
};

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

class PrivateXvfb {
public:
    PrivateXvfb()
    {
        // Xvfb picks a free display and writes its number once it accepts
        // clients; it reports each taken display it tries on the way.
        const PipedChild xvfb = spawnPiped({"Xvfb", "-displayfd", "3", "-noreset", "-nolisten", "tcp", "-screen", "0",
                                            "1280x1024x24"},
                                           environmentWithout({}), 3, true);
        m_pid = xvfb.pid;
        std::string number;
        try {
            number = readFrom(xvfb.outputFd, 10'000, true);
        } catch (...) {
            close(xvfb.outputFd);
            stop();
            throw;
        }
        close(xvfb.outputFd);
        if (number.empty() || number.find_first_not_of("0123456789\n") != std::string::npos) {
            stop();
            throw std::runtime_error("Xvfb did not start");
        }
        m_display = ":" + number.substr(0, number.find('\n'));
    }
    ~PrivateXvfb() { stop(); }
    PrivateXvfb(const PrivateXvfb&) = delete;
    PrivateXvfb& operator=(const PrivateXvfb&) = delete;

    const std::string& display() const { return m_display; }

private:
    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }
    pid_t m_pid = 0;
    std::string m_display;
};

// The two figures the probe prints.
Sample probeFigures(const std::string& program, const std::string& output)
{
    long firstPaintUs = -1, peakKb = -1;
    std::istringstream lines(output);
    std::string key;
    long value = 0;
    while (lines >> key >> value) {
        if (key == "first-paint-us")
            firstPaintUs = value;
        else if (key == "peak-rss-kb")
            peakKb = value;
    }
    if (firstPaintUs < 0 || peakKb < 0)
        throw std::runtime_error(program + " ended without its figures:\n" + output);
    return {firstPaintUs / 1000.0, peakKb / 1024.0};
}

// One start of `program`, stamped with the launch time, until it closes itself.
Sample runOnce(const std::vector<std::string>& program, const std::vector<std::string>& baseEnv)
{
    std::vector<std::string> env = baseEnv;
    env.push_back("QUILANE_LAUNCH_NS=" + std::to_string(monotonicNs()));
    return probeFigures(program[0], runToEnd(program, env, kRunTimeoutMs));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
    double paintMedian, paintMin, paintMax, rssMedian;
};

Summary summarise(const std::vector<Sample>& samples)
{
    std::vector<double> paint, rss;
    for (const Sample& s : samples) {
        paint.push_back(s.firstPaintMs);
        rss.push_back(s.peakRssMb);
    }
    return {median(paint), *std::min_element(paint.begin(), paint.end()), *std::max_element(paint.begin(), paint.end()),
            median(rss)};
}

const char* verdict(double ratio, double target) { return ratio <= target ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s <main window program> <bare dialog program> [runs]\n", argv[0]);
        return 2;
    }
    const std::string ours = std::filesystem::absolute(argv[1]), bare = std::filesystem::absolute(argv[2]);
    constexpr int kPrograms = 3;
    const std::vector<std::string> programs[kPrograms] = {{ours}, {bare}, {bare, "--chinese-label"}};
    const char* names[kPrograms] = {"Quilane main window", "bare Qt empty dialog", "  with a Chinese label"};
    const int runs = argc == 4 ? std::atoi(argv[3]) : 20;
    if (runs < 1) {
        std::fputs("runs must be at least 1\n", stderr);
        return 2;
    }
    char runtimeTemplate[] = "/tmp/quilane-bench-XXXXXX";
    const char* runtimeDir = mkdtemp(runtimeTemplate);
    if (!runtimeDir) {
        std::fputs("cannot make a runtime folder\n", stderr);
        return 1;
    }
    int code = 0;
    try {
        PrivateXvfb xvfb;
        std::vector<std::string> env = environmentWithout(
            {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QUILANE_LAUNCH_NS", "XDG_RUNTIME_DIR"});
        env.push_back("DISPLAY=" + xvfb.display());
        env.push_back("QT_QPA_PLATFORM=xcb");
        // A runtime folder of their own keeps Qt from warning about a missing one.
        env.push_back(std::string("XDG_RUNTIME_DIR=") + runtimeDir);

        // Warm-up: the font cache and the page cache, for both alike.
        for (const auto& p : programs)
            runOnce(p, env);
        std::vector<Sample> samples[kPrograms];
        for (int i = 0; i < runs; ++i) {
            // Rotating which goes first cancels slow drifts of the machine.
            for (int k = 0; k < kPrograms; ++k) {
                const int p = (i + k) % kPrograms;
                samples[p].push_back(runOnce(programs[p], env));
            }
        }

        Summary s[kPrograms];
        for (int i = 0; i < kPrograms; ++i)
            s[i] = summarise(samples[i]);
        std::printf("Start-up to the first paint of the window, under Xvfb %s (no window manager),\n"
                    "%d runs each in turn after one warm-up run:\n\n",
                    xvfb.display().c_str(), runs);
        std::printf("%-22s %28s %17s\n", "", "first paint (ms)", "peak RSS (MiB)");
        std::printf("%-22s %10s %8s %8s %17s\n", "", "median", "min", "max", "median");
        for (int i = 0; i < kPrograms; ++i)
            std::printf("%-22s %10.1f %8.1f %8.1f %17.1f\n", names[i], s[i].paintMedian, s[i].paintMin, s[i].paintMax,
                        s[i].rssMedian);
        const double timeRatio = s[0].paintMedian / s[1].paintMedian, memoryRatio = s[0].rssMedian / s[1].rssMedian;
        std::printf("\nratios of the medians, ours to     first paint   peak RSS\n");
        std::printf("  %-32s %9.2fx %9.2fx   (targets <= %.2fx: %s, <= %.2fx: %s)\n", names[1], timeRatio, memoryRatio,
                    kTimeTarget, verdict(timeRatio, kTimeTarget), kMemoryTarget, verdict(memoryRatio, kMemoryTarget));
        std::printf("  %-32s %9.2fx %9.2fx\n\n", "bare dialog with a Chinese label", s[0].paintMedian / s[2].paintMedian,
                    s[0].rssMedian / s[2].rssMedian);

        long long instructions[kPrograms];
        for (int i = 0; i < kPrograms; ++i) {
            std::vector<std::string> counted = env;
            counted.push_back("QUILANE_LAUNCH_NS=" + std::to_string(monotonicNs()));
            instructions[i] = instructionsOf(runUnderCallgrind(programs[i], counted, true, kCallgrindTimeoutMs),
                                             "first paint");
        }
        std::printf("Instructions from launch to the first paint (callgrind, repeatable):\n");
        for (int i = 0; i < kPrograms; ++i)
            std::printf("%-22s %10.1f M  (ours / this: %.2fx)\n", names[i], instructions[i] / 1e6,
                        static_cast<double>(instructions[0]) / instructions[i]);
        std::printf("\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quilane_startup_comparison: %s\n", e.what());
        code = 1;
    }
    std::filesystem::remove_all(runtimeDir);
    return code;
}
