// The program as it starts for a user (the same start-up as its own entry),
// with a probe that times the first paint of the main window's client area.
#include <QApplication>
#include <QWidget>

#include <memory>

#include "first_paint_probe.h"
#include "platform/embedded_resources.h"
#include "platform/framework.h"
#include "platform/module.h"
#include "platform/qt/qt_setup.h"
#include "platform/win_api.h"
#include "support/test_access.h"

int main(int argc, char** argv)
{
    static const std::unique_ptr<fw::Module> module = fw::openModule(fw::embeddedResources());
    if (!module)
        return 1;
    fw::setProgramModule(module.get());
    fw::prepareQt();
    QApplication application(argc, argv);
    fw::configureApplication(application);

    FirstPaintProbe probe(
        [](const QObject* widget) {
            const fw::CWnd* main = fw::AfxGetMainWnd();
            return main && widget == fw::test::clientOf(main->m_hWnd);
        },
        [] { fw::SendMessageA(fw::AfxGetMainWnd()->m_hWnd, fw::WM_COMMAND, fw::MAKEWPARAM(fw::IDCANCEL, 0), 0); });
    application.installEventFilter(&probe);

    fw::CWinApp* app = fw::AfxGetApp();
    if (!app)
        return 1;
    int code = app->InitInstance() ? QApplication::exec() : 0;
    return app->ExitInstance() + code;
}
