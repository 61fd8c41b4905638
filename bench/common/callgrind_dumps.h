// Instruction counts, which unlike times repeat exactly from run to run:
// a program run under callgrind marks the spans to count with
// CALLGRIND_ZERO_STATS and CALLGRIND_DUMP_STATS_AT(name).
#pragma once

#include <string>
#include <vector>

struct CallgrindDump {
    std::string name;
    long long instructions = 0;
};

struct CallgrindRun {
    std::string output;  // what the program printed
    std::vector<CallgrindDump> dumps;  // in the order made
};

// Runs `argv` under callgrind with `env`. With `fromStart` false, counting
// begins at the program's own CALLGRIND_START_INSTRUMENTATION. Throws if
// valgrind or the program fails.
CallgrindRun runUnderCallgrind(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                               bool fromStart, int timeoutMs);

// The dump named `name`; throws if there is none.
long long instructionsOf(const CallgrindRun& run, const std::string& name);
