#pragma once

#include <cstdio>
#include <cstdlib>

// A property every decoded result must have. Breaking it is a finding just
// like a crash, so it aborts, which the fuzzer and the replay both report.
#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: %s does not hold\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)
