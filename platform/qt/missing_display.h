// Qt ends the process with an abort, and a core dump, when it cannot reach a
// display. Between these two calls Qt's messages are held back: should Qt
// give up, one line says what is missing and how to run the program without
// a desktop, and the process ends with status 1.
#pragma once

namespace fw {

// Before the application object is made.
void catchMissingDisplay();
// Once it exists: passes the held messages on and stops catching.
void displayOpened();

}  // namespace fw
