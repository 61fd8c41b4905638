// Modal dialogs: their message map, the default OK and Cancel actions, and
// the modal run from creation to destruction.
#include "platform/dialog.h"

#include "platform/app.h"
#include "platform/dialog_loading.h"
#include "platform/window.h"

namespace fw {

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult)
{
    if (!m_hWnd)
        return;
    m_hWnd->result = nResult;
    m_hWnd->ended = true;
    endModalLoop(m_hWnd);
}

INT_PTR CDialog::DoModal()
{
    // Without a parent the owner is the application's main window, or else
    // the dialog that is active now.
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    Window* ownerWindow = owner && owner != this ? owner->m_hWnd : nullptr;
    if (!ownerWindow && !m_pParentWnd && !liveDialogs().empty())
        ownerWindow = liveDialogs().back();
    std::unique_ptr<Window> window =
        loadDialog(moduleOf(AfxGetResourceHandle()), static_cast<WORD>(m_nIDTemplate), this, ownerWindow);
    if (!window)
        return -1;
    m_hWnd = window.get();

    SendMessage(WM_INITDIALOG, 0, 0);
    runModalLoop(window.get(), ownerWindow);

    const int result = window->result;
    SendMessage(WM_DESTROY, 0, 0);
    unloadDialog(std::move(window));
    m_hWnd = nullptr;
    return result;
}

}  // namespace fw
