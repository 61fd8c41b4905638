// Window objects, message maps and dialogs.
#include <QApplication>
#include <QMenu>
#include <QScreen>

#include "platform/qt/backend.h"
#include "platform/resources/string_table.h"

namespace fw {

namespace {

// The message a handler is working on, kept so that `Default` can pass it on without being given
// its arguments.
struct CurrentMessage {
    CWnd* wnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
CurrentMessage g_current;

}  // namespace

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    static const MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

// Searches the class's own rows first and then those of each base, so a derived class's row hides
// a base row for the same message. A dialog with its own IDOK row, for example, is found before
// CDialog's.
const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, WPARAM wParam)
{
    // Every WM_CTLCOLOR kind is bound through the one OnCtlColor row.
    const UINT key = (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ? WM_CTLCOLOR : message;
    for (; map; map = map->base) {
        // A row with message 0 ends each table, so message 0 itself can never be bound and goes to
        // default processing.
        for (const MessageMapEntry* e = map->entries; e->message != 0; ++e) {
            if (e->message != key)
                continue;
            // A command row matches on the control or menu id in the low word and needs a zero
            // high word. With id 5, wParam 0x00000005 matches, while 0x00010005, a notification
            // with code 1, does not.
            if (key == WM_COMMAND && (e->id != LOWORD(wParam) || HIWORD(wParam) != 0))
                continue;
            return e;
        }
    }
    return nullptr;
}

// CWnd ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd()
{
    // Clears the link only if the window still points at this object; another object may have been
    // attached to it since.
    if (m_hWnd && m_hWnd->object == this)
        m_hWnd->object = nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    // An attached object goes first, so callers get the program's own class with its message map
    // and not the plain wrapper.
    if (hWnd->object)
        return hWnd->object;
    // A plain wrapper that forwards to default processing.
    hWnd->wrapper.m_hWnd = hWnd;
    // The wrapper is part of the window record: the caller must not delete it, nor keep the
    // pointer after the window is gone.
    return &hWnd->wrapper;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handlers may send further messages, which come back through here and overwrite the global.
    // Restoring the outer message afterwards lets a handler call `Default` even after such a
    // nested send.
    const CurrentMessage saved = g_current;
    g_current = {this, message, wParam, lParam};
    LRESULT result = 0;
    if (const MessageMapEntry* entry = FindMessageEntry(GetMessageMap(), message, wParam))
        result = entry->handler(this, message, wParam, lParam, entry->value);
    else
        result = DefWindowProc(message, wParam, lParam);
    g_current = saved;
    return result;
}

// Meaningful only inside a handler, on the object that is handling the message: the arguments come
// from the global record, but the window is this object's own. It repeats the arguments as they
// were sent, not as the handler may have changed them.
LRESULT CWnd::Default()
{
    return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return defaultWindowProc(m_hWnd, message, wParam, lParam);
}

void CWnd::DoDataExchange(CDataExchange*) {}

// The exchange object carries the direction, and the overridden `DoDataExchange` does the work.
// The result is TRUE whatever the exchange did.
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

// Looks only at the window's own list of controls, and the first one with the id wins. A
// subclassed control comes back as the object it was bound to.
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
    // Both corners are moved by the same offset, so the rectangle keeps its size.
    POINT topLeft{lpRect->left, lpRect->top};
    POINT bottomRight{lpRect->right, lpRect->bottom};
    fw::ScreenToClient(m_hWnd, &topLeft);
    fw::ScreenToClient(m_hWnd, &bottomRight);
    *lpRect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

BOOL CWnd::IsIconic() const { return fw::IsIconic(m_hWnd); }

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon ? 1 : 0, reinterpret_cast<LPARAM>(hIcon)));
}

// Ties the two together in both directions: the control's messages can find this object, and this
// object's calls reach the control. Nothing changes when no control has the id.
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
    // The exchange runs on every `UpdateData`, so a control that is already bound is left alone.
    if (rControl.m_hWnd == nullptr)
        rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd);
}

// Free window functions -------------------------------------------------------

LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return dispatchMessage(hWnd, message, wParam, lParam);
}

HMENU GetSystemMenu(HWND hWnd, BOOL)
{
    return hWnd && hWnd->systemMenu ? hWnd->systemMenu.get() : nullptr;
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    if (!hMenu)
        return nullptr;
    // Refreshes the wrapper kept in the menu record, which owns it; the caller must not delete it.
    hMenu->wrapper.m_hMenu = hMenu;
    return &hMenu->wrapper;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem)
{
    if (!hMenu || !hMenu->qmenu)
        return FALSE;
    if (uFlags & MF_SEPARATOR) {
        hMenu->qmenu->addSeparator();
        return TRUE;
    }
    if (uFlags & MF_POPUP)
        return FALSE;  // not needed by the program
    QAction* action = hMenu->qmenu->addAction(QString::fromUtf8(lpNewItem ? lpNewItem : ""));
    // The command id is stored as the action's data, since the action itself knows only its text.
    action->setData(static_cast<UINT>(uIDNewItem));
    action->setEnabled(!(uFlags & MF_GRAYED));
    return TRUE;
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    if (!hWnd || !hWnd->widget || !lpRect)
        return FALSE;
    QWidget* w = hWnd->widget;
    // A top-level window is measured with its frame, a control by its global position. Right and
    // bottom are then worked out from the width and height because `QRect::right()` is one pixel
    // short of the exclusive Windows edge: left 100 and width 50 give 150, not 149.
    QRect r = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    *lpRect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect)
{
    if (!hWnd || !hWnd->widget || !lpRect)
        return FALSE;
    // For a dialog the client area is a separate widget within the frame; a control's whole widget
    // counts as its client area.
    QWidget* w = hWnd->kind == WindowKind::Dialog ? hWnd->client : hWnd->widget.data();
    *lpRect = {0, 0, w->width(), w->height()};
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, POINT* lpPoint)
{
    if (!hWnd || !hWnd->widget || !lpPoint)
        return FALSE;
    QWidget* w = hWnd->kind == WindowKind::Dialog ? hWnd->client : hWnd->widget.data();
    QPoint p = w->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
    *lpPoint = {p.x(), p.y()};
    return TRUE;
}

BOOL IsIconic(HWND hWnd)
{
    return hWnd && hWnd->widget && hWnd->widget->isMinimized() ? TRUE : FALSE;
}

BOOL CString::LoadString(UINT nID)
{
    // The text is converted from UTF-16 to UTF-8. A missing string empties the object, and a
    // string that exists but is empty also returns FALSE.
    auto text = res::loadString(mainModule().index, static_cast<WORD>(nID));
    m_text = text ? QString::fromStdU16String(*text).toStdString() : std::string();
    return !m_text.empty();
}

// Dialogs ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

// The first exchange runs here, binding the controls named by `DDX_Control`. An override that
// needs those members must call this base version first.
BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Only records the result and stops the loop; `DoModal` does the hiding and destroying. It also
// works during WM_INITDIALOG, before a loop exists: `ended` then keeps the dialog from being
// shown.
void CDialog::EndDialog(int nResult)
{
    if (!m_hWnd)
        return;
    m_hWnd->result = nResult;
    m_hWnd->ended = true;
    if (m_hWnd->modalLoop)
        m_hWnd->modalLoop->quit();
}

// Returns the value given to `EndDialog`, or -1 if the dialog could not be created. The window
// record lives only for the length of this call, while the CDialog object outlives it and can be
// run again.
INT_PTR CDialog::DoModal()
{
    // Without a parent the owner is the application's main window, or else
    // the dialog that is active now.
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    // The main window may be this very dialog, which cannot own itself.
    Window* ownerWindow = owner && owner != this ? owner->m_hWnd : nullptr;
    if (!ownerWindow && !m_pParentWnd && !liveDialogs().empty())
        ownerWindow = liveDialogs().back();
    std::unique_ptr<Window> window = createDialog(static_cast<WORD>(m_nIDTemplate), this, ownerWindow);
    if (!window)
        return -1;
    // Set before WM_INITDIALOG goes out, because the handler reaches the window and its controls
    // through this handle.
    m_hWnd = window.get();
    QWidget* frame = window->widget;

    SendMessage(WM_INITDIALOG, 0, 0);

    // Centred over the owner, or over the screen for a window of its own.
    const QRect area = ownerWindow ? ownerWindow->widget->frameGeometry()
                                   : (frame->screen() ? frame->screen()->availableGeometry() : QRect());
    centreDialog(window.get(), area.center());

    if (!window->ended) {
        // The modality has to be set before the window is shown to take effect. It blocks the
        // owner's windows; a dialog without an owner blocks nothing.
        frame->setWindowModality(ownerWindow ? Qt::WindowModal : Qt::NonModal);
        frame->show();
        centreDialog(window.get(), area.center());  // with the frame Qt knows by now
        frame->activateWindow();
        frame->setFocus();
        QEventLoop loop;
        // The loop is a local object, so the pointer is valid only while it runs and is cleared as
        // soon as `exec` returns.
        window->modalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        window->modalLoop = nullptr;
        frame->hide();
    }
    const int result = window->result;
    // WM_DESTROY goes out while the handle still works. The result was copied beforehand because
    // `destroyDialog` takes the window over, and the handle is cleared afterwards so that the
    // destructor and a late `EndDialog` don't touch a window that is gone.
    SendMessage(WM_DESTROY, 0, 0);
    destroyDialog(std::move(window));
    m_hWnd = nullptr;
    return result;
}

}  // namespace fw
