// The program's entry: answers --help and --version, hands the program's
// embedded resources to the platform, prepares Qt, then hands over to the
// application object.
#include <QApplication>

#include <cstdio>
#include <optional>

#include "platform/app.h"
#include "platform/command_line.h"
#include "platform/embedded_resources.h"
#include "platform/module.h"
#include "platform/qt/missing_display.h"
#include "platform/qt/qt_setup.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = fw::answerCommandLine(argc, argv))
        return *answered;

    // Lives until the process ends, past the application object.
    static const std::unique_ptr<fw::Module> module = fw::openModule(fw::embeddedResources());
    if (!module) {
        std::fputs("quilane: the program's resources cannot be read\n", stderr);
        return 1;
    }
    fw::setProgramModule(module.get());

    fw::prepareQt();
    fw::catchMissingDisplay();
    QApplication application(argc, argv);
    fw::displayOpened();
    fw::configureApplication(application);
    // Wayland desktops find the window's entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILANE_APP_ID));

    fw::CWinApp* app = fw::AfxGetApp();
    if (!app)
        return 1;
    // A false result ends the process without a message loop of its own.
    int code = app->InitInstance() ? QApplication::exec() : 0;
    return app->ExitInstance() + code;
}
