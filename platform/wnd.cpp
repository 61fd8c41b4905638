// Window objects: binding to windows, dispatch through the message map, and
// the wrappers of the free window functions.
#include "platform/wnd.h"

#include <vector>

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/win_api.h"
#include "platform/window.h"

namespace fw {

namespace {

// The message being handled, for Default().
struct CurrentMessage {
    CWnd* wnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
CurrentMessage g_current;

}  // namespace

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd()
{
    if (m_hWnd && m_hWnd->object == this)
        m_hWnd->object = nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    if (hWnd->object)
        return hWnd->object;
    // A plain wrapper that forwards to default processing.
    hWnd->wrapper.m_hWnd = hWnd;
    return &hWnd->wrapper;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CurrentMessage saved = g_current;
    g_current = {this, message, wParam, lParam};
    LRESULT result = 0;
    if (const MessageMapEntry* entry = FindMessageEntry(GetMessageMap(), message, wParam, lParam))
        result = entry->handler(this, message, wParam, lParam, entry->value);
    else
        result = DefWindowProc(message, wParam, lParam);
    g_current = saved;
    return result;
}

LRESULT CWnd::Default()
{
    return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return defaultWindowProc(m_hWnd, message, wParam, lParam);
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnPaint() { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(fw::GetSystemMenu(m_hWnd, bRevert));
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    if (!m_hWnd)
        return nullptr;
    for (auto& c : m_hWnd->controls)
        if (c->id == nID)
            return FromHandle(c.get());
    return nullptr;
}

void CWnd::GetWindowRect(LPRECT lpRect) const { fw::GetWindowRect(m_hWnd, lpRect); }
void CWnd::GetClientRect(LPRECT lpRect) const { fw::GetClientRect(m_hWnd, lpRect); }

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    POINT topLeft{lpRect->left, lpRect->top};
    POINT bottomRight{lpRect->right, lpRect->bottom};
    fw::ScreenToClient(m_hWnd, &topLeft);
    fw::ScreenToClient(m_hWnd, &bottomRight);
    *lpRect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

BOOL CWnd::IsIconic() const { return fw::IsIconic(m_hWnd); }
CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(fw::GetMenu(m_hWnd)); }
void CWnd::SetWindowText(LPCSTR lpszString) { SetWindowTextA(m_hWnd, lpszString); }
CWnd* CWnd::SetFocus() { return FromHandle(fw::SetFocus(m_hWnd)); }

void CWnd::GetWindowText(CString& rString) const
{
    std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(m_hWnd)) + 1);
    GetWindowTextA(m_hWnd, text.data(), static_cast<int>(text.size()));
    rString = CString(text.data());
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL SetWindowTextA(HWND hWnd, LPCSTR lpString)
{
    return static_cast<BOOL>(dispatchMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)));
}

int GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount)
{
    if (!lpString || nMaxCount <= 0)
        return 0;
    lpString[0] = '\0';
    return static_cast<int>(dispatchMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

int GetWindowTextLengthA(HWND hWnd) { return static_cast<int>(dispatchMessage(hWnd, WM_GETTEXTLENGTH, 0, 0)); }

bool preTranslateMessage(MSG& msg)
{
    for (HWND w = msg.hwnd; w; w = w->parent)
        if (w->object && w->object->PreTranslateMessage(&msg))
            return true;
    return false;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon ? 1 : 0, reinterpret_cast<LPARAM>(hIcon)));
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!pParent || !pParent->m_hWnd)
        return FALSE;
    for (auto& c : pParent->m_hWnd->controls) {
        if (c->id == static_cast<int>(nID)) {
            c->object = this;
            m_hWnd = c.get();
            return TRUE;
        }
    }
    return FALSE;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd == nullptr)
        rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd);
}

LRESULT dispatchMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!hWnd)
        return 0;
    if (hWnd->object)
        return hWnd->object->WindowProc(message, wParam, lParam);
    return defaultWindowProc(hWnd, message, wParam, lParam);
}

LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return dispatchMessage(hWnd, message, wParam, lParam);
}

}  // namespace fw
