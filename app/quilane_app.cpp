#include "app/quilane_app.h"

#include "ui/main_dialog.h"

using namespace fw;

BEGIN_MESSAGE_MAP(CQuilane10App, CWinApp)
END_MESSAGE_MAP()

CQuilane10App::CQuilane10App()
{
    // Restart support only: no recovery, no automatic saving.
    m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART;
}

CQuilane10App theApp;

BOOL CQuilane10App::InitInstance()
{
    INITCOMMONCONTROLSEX controls;
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);

    CWinApp::InitInstance();

    AfxEnableControlContainer();

    CShellManager* pShellManager = new CShellManager;

    SetRegistryKey("应用程序向导生成的本地应用程序");

    {
        CQuilane10Dlg dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();

        delete pShellManager;
        m_pMainWnd = nullptr;
    }

    // The dialog has ended: no message loop of our own is needed.
    return FALSE;
}
