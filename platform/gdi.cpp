// Device contexts, brushes and the deletion of GDI objects.
#include "platform/gdi.h"

#include "platform/gdi_objects.h"
#include "platform/win_api.h"
#include "platform/window.h"

namespace fw {

namespace {

std::unordered_set<GdiObject*>& objects()
{
    static std::unordered_set<GdiObject*> live;
    return live;
}

}  // namespace

void adoptGdiObject(GdiObject* object) { objects().insert(object); }

const std::unordered_set<GdiObject*>& liveGdiObjects() { return objects(); }

BOOL DeleteObject(HGDIOBJ hObject)
{
    if (!hObject || objects().erase(hObject) == 0)
        return FALSE;
    delete hObject;
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return fw::DrawIcon(m_hDC, x, y, hIcon); }

CDC* CDC::FromHandle(HDC hDC)
{
    if (!hDC)
        return nullptr;
    hDC->wrapper.m_hDC = hDC;
    return &hDC->wrapper;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    // Outside a paint there is nothing to draw on: the context stays null.
    m_hDC = m_hWnd ? m_hWnd->paintDC : nullptr;
}

CPaintDC::~CPaintDC() = default;

CBrush::~CBrush()
{
    if (m_hObject)
        DeleteObject(m_hObject);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    if (m_hObject)
        return FALSE;
    m_hObject = fw::CreateSolidBrush(color);
    return TRUE;
}

}  // namespace fw
