// The program's entry: prepares Qt, then hands over to the application object.
#include <QApplication>

#include "platform/app.h"
#include "platform/qt/qt_setup.h"

int main(int argc, char** argv)
{
    fw::prepareQt();
    QApplication application(argc, argv);
    fw::configureApplication(application);

    fw::CWinApp* app = fw::AfxGetApp();
    if (!app)
        return 1;
    // A false result ends the process without a message loop of its own.
    int code = app->InitInstance() ? QApplication::exec() : 0;
    return app->ExitInstance() + code;
}
