#include "platform/fatal_failure.h"

#include <cstdio>

namespace fw {

namespace {
bool g_reported = false;
}

void reportFatalFailure(const std::string& what)
{
    std::fprintf(stderr, "quilane: %s\n", what.c_str());
    g_reported = true;
}

bool fatalFailureReported() { return g_reported; }

}  // namespace fw
