// The application object, restart registration and start-up services.
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QUuid>

#include "platform/qt/backend.h"

namespace fw {

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(LPCSTR lpszAppName)
{
    if (lpszAppName)
        m_pszAppName = lpszAppName;
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    if (m_pszAppName.empty() && QCoreApplication::instance())
        m_pszAppName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();

    if ((m_dwRestartManagerSupportFlags & AFX_RESTART_MANAGER_SUPPORT_RESTART) && QCoreApplication::instance()) {
        // The session manager starts us again with our own command line and
        // a marker that a restarted run ignores.
        QStringList command = QCoreApplication::arguments();
        command << QStringLiteral("/RestartByRestartManager:") + QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        m_restartCommandLine = command.join(QLatin1Char(' ')).toStdString();
        if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QObject::connect(gui, &QGuiApplication::saveStateRequest, gui, [command](QSessionManager& manager) {
                manager.setRestartCommand(command);
                manager.setRestartHint(QSessionManager::RestartIfRunning);
            });
        }
    }
    return TRUE;
}

int CWinApp::ExitInstance() { return 0; }

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    m_pszRegistryKey = lpszRegistryKey ? lpszRegistryKey : "";
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(static_cast<WORD>(nIDResource)));
}

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

void AfxEnableControlContainer() {}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce)
{
    // Our controls need no registration; only the call's shape is checked.
    return picce && picce->dwSize == sizeof(INITCOMMONCONTROLSEX) ? TRUE : FALSE;
}

}  // namespace fw
