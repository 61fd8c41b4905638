// The main window's keyboard commands: finding a topic and copying the
// card shown.
#include "ui/main_dialog.h"

#include <cstring>
#include <string>

#include "catalogue/card_text.h"
#include "platform/utf8.h"
#include "ui/search_dialog.h"

using namespace fw;

namespace {

// The clipboard's format for the LaTeX of a card's formulas.
constexpr char kLatexFormat[] = "text/x-latex";

HGLOBAL blockOf(const void* bytes, std::size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (void* data = GlobalLock(block)) {
        std::memcpy(data, bytes, size);
        GlobalUnlock(block);
    }
    return block;
}

void setClipboardBlock(UINT format, const void* bytes, std::size_t size)
{
    HGLOBAL block = blockOf(bytes, size);
    if (SetClipboardData(format, block) == nullptr)
        GlobalFree(block);
}

}  // namespace

BOOL CQuilane10Dlg::PreTranslateMessage(MSG* pMsg)
{
    if (m_hAccel != nullptr && TranslateAcceleratorW(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return CDialogEx::PreTranslateMessage(pMsg);
}

void CQuilane10Dlg::OnEditFind()
{
    CMenu* pMenu = GetMenu();
    if (pMenu == nullptr)
        return;
    CSearchDlg dlgSearch(*pMenu, this);
    if (dlgSearch.DoModal() == IDOK)
        SendMessage(WM_COMMAND, MAKEWPARAM(dlgSearch.m_nChosenCommand, 0), 0);
}

void CQuilane10Dlg::OnEditCopy()
{
    const CardText text = LoadCardText(m_nCard);
    HINSTANCE module = AfxGetInstanceHandle();
    HRSRC picture = FindResourceA(module, MAKEINTRESOURCEA(m_nCard), RT_BITMAP);
    const void* pictureBytes = LockResource(LoadResource(module, picture));
    if (!OpenClipboard(m_hWnd))
        return;
    EmptyClipboard();
    if (!text.plain.empty()) {
        const std::u16string plain = toUtf16(text.plain);
        setClipboardBlock(CF_UNICODETEXT, plain.c_str(), (plain.size() + 1) * sizeof(char16_t));
    }
    if (!text.latex.empty())
        setClipboardBlock(RegisterClipboardFormatA(kLatexFormat), text.latex.data(), text.latex.size());
    // A bitmap resource is a packed DIB, as the clipboard takes it.
    if (pictureBytes != nullptr)
        setClipboardBlock(CF_DIB, pictureBytes, SizeofResource(module, picture));
    CloseClipboard();
}
