/*
 * Answers --help and --version on standard output and turns the result of the write into an exit
 * status. An empty result tells the caller to start the program as usual.
 */
#include "platform/command_line.h"

#include <cstdio>
#include <cstring>

namespace fw {

namespace {

constexpr const char kHelp[] =
    "Usage: quilane [--help | --version]\n"
    "\n"
    "A desktop reference of mathematical formulas, from primary school to\n"
    "university: choose a topic from the menu to see its formula card.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "The window needs a display. Without one, run it under Xvfb:\n"
    "  xvfb-run -a quilane\n";

// A full disk or a closed pipe is a failure, as for any program that prints.
int finishOutput() { return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1; }

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv)
{
    // Starts at 1 because argv[0] is the program's name. The first recognised argument wins, so
    // "--version --help" prints just the version.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kHelp, stdout);
            return finishOutput();
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quilane %s\n", QUILANE_VERSION);
            return finishOutput();
        }
    }
    return std::nullopt;
}

}  // namespace fw
