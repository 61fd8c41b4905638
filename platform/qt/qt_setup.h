// Settings every Qt process of ours shares: the program and the tests alike.
#pragma once

class QApplication;

namespace fw {

// Before the application object exists.
void prepareQt();
// Once it exists.
void configureApplication(QApplication& application);

}  // namespace fw
