// The application object and the start-up services around it.
#pragma once

#include <string>

#include "platform/win_types.h"
#include "platform/message_map.h"

namespace fw {

class CWnd;

inline constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_RESTART = 0x01;

class CWinApp : public CCmdTarget {
public:
    // The one application object registers itself; without a name it is
    // named after the executable.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // Registers the process for restart when restart support is on.
    virtual BOOL InitInstance();
    // The exit status: non-zero once a fatal failure has been reported.
    virtual int ExitInstance();

    // Names the settings root. Nothing is ever stored under it.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    HICON LoadIcon(UINT nIDResource) const;

    CWnd* m_pMainWnd = nullptr;
    DWORD m_dwRestartManagerSupportFlags = 0;
    std::string m_pszAppName;
    std::string m_pszRegistryKey;
    // The command line registered with the session manager; empty when none.
    std::string m_restartCommandLine;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();

// Hosting of embedded controls: nothing here needs preparing.
void AfxEnableControlContainer();

// The shell manager of the framework; the program creates it and uses nothing of it.
class CShellManager {};

}  // namespace fw
