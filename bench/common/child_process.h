// Starting the programs a benchmark measures, and reading what they print.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The environment without the variables named in `dropped`.
std::vector<std::string> environmentWithout(const std::vector<std::string>& dropped);

struct PipedChild {
    pid_t pid = 0;
    int outputFd = -1;  // the reading end of the pipe on the child's descriptor
};

// Starts `argv` (looked up on PATH) with `env`, its descriptor `childFd`
// (standard output, or one it is told to write to) on a new pipe, and, with
// `discardErrors`, its standard error on /dev/null. Throws if it cannot be
// started.
PipedChild spawnPiped(const std::vector<std::string>& argv, const std::vector<std::string>& env, int childFd,
                      bool discardErrors = false);

// What `fd` delivers until end of file (or, with `oneLine`, the first
// newline); throws once `timeoutMs` have passed.
std::string readFrom(int fd, int timeoutMs, bool oneLine);

// Everything the child prints, then its exit; the child is killed and an
// exception thrown if it takes longer than `timeoutMs`, or if it fails.
std::string runToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& env, int timeoutMs);
