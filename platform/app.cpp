// The application object and the start-up services around it; restart
// registration and the common controls are the backend's
// (CWinApp::InitInstance, InitCommonControlsEx).
#include "platform/app.h"

#include "platform/fatal_failure.h"
#include "platform/win_api.h"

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

int CWinApp::ExitInstance() { return fatalFailureReported() ? 1 : 0; }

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

}  // namespace fw
