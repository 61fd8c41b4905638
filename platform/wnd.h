// CWnd: a window object bound to a window of the backend, with its message
// dispatch through the class's message map.
#pragma once

#include "platform/message_map.h"

namespace fw {

class CDC;
class CString;
class CMenu;
class CDataExchange;

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object bound to `hWnd`; a window without one gets its own plain wrapper.
    static CWnd* FromHandle(HWND hWnd);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    CMenu* GetSystemMenu(BOOL bRevert) const;
    CWnd* GetDlgItem(int nID) const;
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ScreenToClient(LPRECT lpRect) const;
    BOOL IsIconic() const;
    CMenu* GetMenu() const;
    void SetWindowText(LPCSTR lpszString);
    void GetWindowText(CString& rString) const;
    CWnd* SetFocus();
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    // Binds this object to the dialog's control `nID`.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    // Offered each keyboard message for this window or its controls before
    // it is delivered; true when handled, and then it is not delivered.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Entry for every message the window receives: the message map first,
    // then default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of the message being handled.
    LRESULT Default();

protected:
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};

}  // namespace fw
