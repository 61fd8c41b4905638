// Failures that leave the program without its window: a dialog template,
// its menu or one of its controls that cannot be made. Each is reported in
// one line on stderr, and the process then ends with a non-zero status
// (CWinApp::ExitInstance answers it). Lesser failures, such as a picture
// that cannot be loaded, stay silent.
#pragma once

#include <string>

namespace fw {

void reportFatalFailure(const std::string& what);
bool fatalFailureReported();

}  // namespace fw
