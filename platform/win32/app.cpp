// The base application object's start-up on the system: its name, the
// restart registration, and the common controls.
#include <string>

#include "platform/app.h"
#include "platform/win_api.h"
#include "platform/win32/backend.h"

#include <commctrl.h>
#include <objbase.h>

namespace fw {

namespace {

// The executable's file name without folder and extension.
std::wstring executableName()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path, length < MAX_PATH ? length : 0);
    name.erase(0, name.find_last_of(L"\\/") + 1);
    return name.substr(0, name.rfind(L'.'));
}

// The arguments of the process's command line: what follows the program's
// name, which may be quoted.
std::wstring commandLineArguments()
{
    const std::wstring line = GetCommandLineW();
    std::size_t at = 0;
    if (!line.empty() && line[0] == L'"') {
        at = line.find(L'"', 1);
        at = at == std::wstring::npos ? line.size() : at + 1;
    } else {
        at = line.find_first_of(L" \t");
        at = at == std::wstring::npos ? line.size() : at;
    }
    at = line.find_first_not_of(L" \t", at);
    return at == std::wstring::npos ? std::wstring() : line.substr(at);
}

std::wstring newGuidText()
{
    GUID guid;
    wchar_t text[40] = L"";
    if (CoCreateGuid(&guid) != S_OK || StringFromGUID2(guid, text, 40) == 0)
        return {};
    return text;
}

}  // namespace

BOOL CWinApp::InitInstance()
{
    if (m_pszAppName.empty())
        m_pszAppName = narrow(executableName());

    if (m_dwRestartManagerSupportFlags & AFX_RESTART_MANAGER_SUPPORT_RESTART) {
        // The system's restart service starts us again with our own
        // arguments and a marker that a restarted run ignores.
        const std::wstring marker = L"/RestartByRestartManager:" + newGuidText();
        const std::wstring arguments = commandLineArguments();
        RegisterApplicationRestart((arguments.empty() ? marker : arguments + L' ' + marker).c_str(), 0);
        m_restartCommandLine = narrow(GetCommandLineW() + (L' ' + marker));
    }
    return TRUE;
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce)
{
    if (!picce)
        return FALSE;
    ::INITCOMMONCONTROLSEX controls = {sizeof controls, picce->dwICC};
    return picce->dwSize == sizeof(INITCOMMONCONTROLSEX) && ::InitCommonControlsEx(&controls) ? TRUE : FALSE;
}

}  // namespace fw
