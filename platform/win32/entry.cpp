// The program's entry on Windows: hands the executable's own resources to
// the platform, then hands over to the application object. The program
// answers no arguments of its own here: a program of the graphical
// subsystem has no console to print to.
#include "platform/app.h"
#include "platform/win32/backend.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Lives until the process ends, past the application object.
    static fw::NativeModule module(GetModuleHandleW(nullptr));
    fw::setProgramModule(&module);

    fw::CWinApp* app = fw::AfxGetApp();
    if (!app)
        return 1;
    int code = 0;
    // A false result ends the process without a message loop of its own.
    if (app->InitInstance()) {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        code = static_cast<int>(message.wParam);
    }
    return app->ExitInstance() + code;
}
