// The arguments the program answers itself: --help and --version print
// their text and end it before any window opens. Any other argument is
// ignored.
#pragma once

#include <optional>

namespace fw {

// The exit status once an argument has been answered; nothing when the
// program should start as usual.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace fw
