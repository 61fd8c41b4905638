// Device contexts and brushes as the application uses them.
#pragma once

#include "platform/win_types.h"

namespace fw {

class CWnd;

class CDC {
public:
    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON hIcon);
    // The wrapper of a context handed to a handler; lives as long as the context.
    static CDC* FromHandle(HDC hDC);
};

// The paint context of a window, open for the lifetime of the object.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

private:
    HWND m_hWnd;
};

class CBrush {
public:
    CBrush() = default;
    ~CBrush();
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

    BOOL CreateSolidBrush(COLORREF color);
    operator HBRUSH() const { return m_hObject; }

    HBRUSH m_hObject = nullptr;
};

}  // namespace fw
