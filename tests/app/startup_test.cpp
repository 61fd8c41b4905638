// Start-up: the application object runs the main window modally and ends.
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/quilane_app.h"
#include "support/test_access.h"
#include "support/test_support.h"

using namespace fw;

namespace {

TEST(StartUp, InitInstanceRunsTheMainWindowAndAlwaysAnswersFalse)
{
    EXPECT_EQ(AfxGetApp(), &theApp);
    EXPECT_EQ(theApp.m_dwRestartManagerSupportFlags, AFX_RESTART_MANAGER_SUPPORT_RESTART);

    bool sawWindow = false;
    // InitInstance below does not return until the window closes, so these checks are queued first
    // and run from inside its event loop. Holding sawWindow by reference works because
    // InitInstance returns before the variable goes out of scope.
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(test::openDialogCount(), 1);
        HWND main = test::openDialog(0);
        sawWindow = true;
        EXPECT_EQ(AfxGetMainWnd()->m_hWnd, main);
        QWidget* frame = test::widgetOf(main);
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("Quilane2.0"));
        // Centred on the screen.
        const QPoint offset = frame->frameGeometry().center() - frame->screen()->availableGeometry().center();
        // Two pixels of total distance leave room for one pixel of rounding on each axis, as when
        // an odd-sized frame sits on an even-sized screen.
        EXPECT_LE(offset.manhattanLength(), 2) << frame->frameGeometry().x() << "," << frame->frameGeometry().y() << " "
            << frame->frameGeometry().width() << "x" << frame->frameGeometry().height() << " on "
            << frame->screen()->availableGeometry().width() << "x" << frame->screen()->availableGeometry().height();
        // Cancelling ends the modal loop; without it InitInstance would keep waiting.
        SendMessageA(main, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
    });
    EXPECT_EQ(theApp.InitInstance(), FALSE);
    // If the lambda had not run, its expectations would have been skipped without a failure; this
    // catches that.
    EXPECT_TRUE(sawWindow);
    EXPECT_EQ(test::openDialogCount(), 0);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);

    EXPECT_EQ(theApp.m_pszRegistryKey, "应用程序向导生成的本地应用程序");
    EXPECT_EQ(theApp.m_pszAppName, "quilane_app_tests");
    // Own command line, a blank, and the restart marker with a new identifier.
    const QString restart = QString::fromStdString(theApp.m_restartCommandLine);
    // Anchored at both ends, so nothing may follow the closing brace. The identifier must be
    // upper-case hexadecimal in groups of 8, 4, 4, 4 and 12 digits.
    const QRegularExpression form(QStringLiteral(
        R"(^\S*quilane_app_tests.* /RestartByRestartManager:\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}$)"));
    EXPECT_TRUE(form.match(restart).hasMatch()) << restart.toStdString();
}

TEST(StartUp, CommonControlsAcceptOnlyTheirOwnStructureSize)
{
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    // Two 32-bit members make 8 bytes, so the 12 tried below cannot match.
    EXPECT_EQ(sizeof(INITCOMMONCONTROLSEX), 8u);
    EXPECT_TRUE(InitCommonControlsEx(&controls));
    controls.dwSize = 12;
    EXPECT_FALSE(InitCommonControlsEx(&controls));
    EXPECT_FALSE(InitCommonControlsEx(nullptr));
}

}  // namespace
