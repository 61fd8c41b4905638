// Dialog windows made from templates: the frame with its menu bar, the
// client area, the static and button controls, and their default processing.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "platform/dialog_units.h"
#include "platform/qt/backend.h"
#include "platform/qt/ui_font.h"
#include "platform/resources/dialog_template.h"

namespace fw {

namespace {

constexpr DWORD kWsThickFrame = 0x00040000;
constexpr DWORD kWsSysMenu = 0x00080000;
constexpr DWORD kWsMinimizeBox = 0x00020000;
constexpr DWORD kWsMaximizeBox = 0x00010000;
constexpr DWORD kWsVisible = 0x10000000;
// The type is a number in the low five bits, not a set of flags: icon (0x03) has the bits of both
// centre and right. Mask and compare it.
constexpr DWORD kSsTypeMask = 0x1F;
constexpr DWORD kSsCenter = 0x01;
constexpr DWORD kSsRight = 0x02;
constexpr DWORD kSsIcon = 0x03;
constexpr DWORD kSsBitmap = 0x0E;
constexpr DWORD kSsNotify = 0x0100;
constexpr DWORD kSsCenterImage = 0x0200;
constexpr DWORD kBsDefPushButton = 0x01;
constexpr WORD kClassButton = 0x0080;
constexpr WORD kClassStatic = 0x0082;
constexpr int kScreenDpi = 96;

// Template faces that Linux lacks map to a sans-serif face covering Chinese.
QFont templateFont(const res::DialogTemplate& tmpl)
{
    // Points become pixels at a fixed 96 dpi, with 8 points when the template gives none: 9 points
    // are 9 × 96 / 72 = 12 pixels.
    QFont font = uiFont(MulDiv(tmpl.pointSize ? tmpl.pointSize : 8, kScreenDpi, 72));
    // Weights collapse to two: 400 is normal, 700 is bold, and the switch is at 600.
    font.setWeight(tmpl.weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(tmpl.italic != 0);
    return font;
}

UINT keyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

LPARAM pointParam(QPoint p)
{
    // Each coordinate keeps its low 16 bits, so a point left of or above the origin survives as a
    // signed half: -5 travels as 0xFFFB.
    return MAKELPARAM(static_cast<WORD>(static_cast<std::int16_t>(p.x())), static_cast<WORD>(static_cast<std::int16_t>(p.y())));
}

// Menu choices arrive after the menu has closed, as on the original platform.
void postMessage(Window* w, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The widget is the timer's context: if the dialog is destroyed first, the call is dropped
    // with it and the captured window is never touched.
    QTimer::singleShot(0, w->widget.data(), [w, message, wParam, lParam] { dispatchMessage(w, message, wParam, lParam); });
}

// The ground beneath the controls, where Qt's paint and mouse events become window messages for
// the dialog.
class ClientArea final : public QWidget {
public:
    ClientArea(Window* w, QWidget* parent) : QWidget(parent), m_window(w)
    {
        // Without tracking, moves would arrive only while a button is held.
        setMouseTracking(true);
        // paintEvent fills the whole rectangle, so Qt need not clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), backgroundColour(m_window, m_window, WM_CTLCOLORDLG, &painter));
        DeviceContext dc{&painter, {}};
        // The context lives on this stack frame, so the pointer to it is set just around WM_PAINT
        // and cleared before returning.
        m_window->paintDC = &dc;
        dispatchMessage(m_window, WM_PAINT, 0, 0);
        m_window->paintDC = nullptr;
    }
    void mouseMoveEvent(QMouseEvent* e) override { mouse(WM_MOUSEMOVE, e); }
    // Qt sends the second press of a double click here too by default, so it arrives as another
    // button-down message.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            mouse(WM_LBUTTONDOWN, e);
        else if (e->button() == Qt::RightButton)
            mouse(WM_RBUTTONDOWN, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            mouse(WM_LBUTTONUP, e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        // Screen coordinates, unlike the mouse messages, because the default processing opens the
        // system menu at this point.
        dispatchMessage(m_window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_window), pointParam(e->globalPos()));
    }

private:
    void mouse(UINT message, QMouseEvent* e)
    {
        // Every mouse message sits between these two calls: the second puts the arrow back unless
        // a handler called SetCursor in between.
        beginMouseDispatch(this);
        dispatchMessage(m_window, message, keyFlags(e->buttons(), e->modifiers()), pointParam(e->position().toPoint()));
        endMouseDispatch();
    }
    // Not owned. destroyDialog deletes the widgets while the Window is still alive, so this
    // pointer holds for the widget's whole life.
    Window* m_window;
};

class StaticControl final : public QWidget {
public:
    StaticControl(Window* w, QWidget* parent) : QWidget(parent), m_window(w)
    {
        // Without the notify style, mouse input goes to the dialog beneath.
        if (!(w->style & kSsNotify))
            setAttribute(Qt::WA_TransparentForMouseEvents);
        // paintStatic fills the control's whole area before it draws.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintStatic(m_window, painter);
    }

private:
    Window* m_window;
};

// The top-level window of a dialog. It lays out the menu bar above the client area, turns keys and
// the close box into messages, and keeps itself centred while its decorations settle.
class DialogFrame final : public QWidget {
public:
    DialogFrame(Window* w, QWidget* owner) : QWidget(owner, owner ? Qt::Dialog : Qt::Window), m_window(w)
    {
        // The frame must be able to take focus, or the keys handled in keyPressEvent would not
        // reach it.
        setFocusPolicy(Qt::StrongFocus);
    }
    void setClientSize(QSize size)
    {
        // The menu bar lies inside the frame, so its height is added: a 400 × 300 client under a
        // 22-pixel bar needs 400 × 322. Call setMenuBar first, or the bar is left out of the sum.
        QSize total = size;
        if (m_menuBar)
            total.rheight() += m_menuBar->heightForWidth(size.width());
        // A thick frame can grow but not shrink below the template's size; other frames are fixed.
        if (m_window->style & kWsThickFrame) {
            resize(total);
            setMinimumSize(total);
        } else {
            setFixedSize(total);
        }
    }
    void setMenuBar(QMenuBar* bar) { m_menuBar = bar; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        int top = 0;
        if (m_menuBar) {
            // Asked again at the current width, as the bar's height can depend on it.
            top = m_menuBar->heightForWidth(width());
            m_menuBar->setGeometry(0, 0, width(), top);
        }
        // Controls never move: a larger window only shows more white ground.
        m_window->client->setGeometry(0, top, width(), height() - top);
        keepCentred();
    }
    void moveEvent(QMoveEvent*) override { keepCentred(); }
    void showEvent(QShowEvent*) override { keepCentred(); }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Enter on the keypad carries the keypad modifier, which would otherwise fail the test for
        // no modifiers.
        const auto mods = e->modifiers() & ~Qt::KeypadModifier;
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            // Return presses the default button, or sends IDOK with no button handle when the
            // dialog has none. The loop runs to the end, so the last default button wins.
            WORD id = IDOK;
            HWND button = nullptr;
            for (auto& c : m_window->controls) {
                if (c->kind == WindowKind::Button && (c->style & 0x0F) == kBsDefPushButton) {
                    id = static_cast<WORD>(c->id);
                    button = c.get();
                }
            }
            dispatchMessage(m_window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        } else if (e->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
            dispatchMessage(m_window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        } else if (e->key() == Qt::Key_Space && mods == Qt::AltModifier) {
            showSystemMenu(m_window, m_window->client->mapToGlobal(QPoint(0, 0)));
        } else if (e->key() == Qt::Key_F4 && mods == Qt::AltModifier) {
            dispatchMessage(m_window, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else {
            QWidget::keyPressEvent(e);
        }
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The close box asks the dialog, which decides how it ends.
        e->ignore();
        // A close that arrives after the dialog has ended is dropped, not sent as a second cancel.
        if (!m_window->ended)
            dispatchMessage(m_window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }

private:
    QMargins frameMargins() const
    {
        // The thickness of the decorations on each side, all zero while outer and inner rectangles
        // agree. An outer left of 100 and an inner left of 104 give a left margin of 4.
        const QRect outer = frameGeometry(), inner = geometry();
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    }
    // The window manager adds its decorations after the window is shown; the
    // window is centred with them, as the original platform centres the whole window.
    void keepCentred()
    {
        // A null centre, (0, 0), means no centring. The margins change only with the decorations,
        // so a move by the user does not pull the window back, and the move made by centreDialog
        // does not start another round.
        if (!m_window->centre.isNull() && frameMargins() != m_window->centredWith)
            centreDialog(m_window, m_window->centre);
    }

    Window* m_window;
    QMenuBar* m_menuBar = nullptr;
};

// Declared ahead because addPopup and addMenuItems call each other, one level of the menu at a
// time.
void addMenuItems(QMenu* menu, QMenuBar* bar, const std::vector<res::MenuItem>& items, Window* w);

// Submenus are filled when they first open, so start-up builds only the bar.
QMenu* addPopup(QMenu* menu, QMenuBar* bar, const res::MenuItem& item, Window* w)
{
    QString text = QString::fromStdU16String(item.text);
    QMenu* sub = bar ? bar->addMenu(text) : menu->addMenu(text);
    // Points into the dialog's menuItems and is read when the submenu opens, so that vector must
    // stay unchanged once the bar is built.
    const std::vector<res::MenuItem>* children = &item.children;
    QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, children, w] {
        // Filled at the first opening only; without the test each opening would add the rows
        // again.
        if (sub->actions().isEmpty())
            addMenuItems(sub, nullptr, *children, w);
    });
    return sub;
}

// Adds one level of the menu, to `bar` when it is given and otherwise to `menu`; the other may be
// null.
void addMenuItems(QMenu* menu, QMenuBar* bar, const std::vector<res::MenuItem>& items, Window* w)
{
    for (const res::MenuItem& item : items) {
        if (item.isPopup()) {
            addPopup(menu, bar, item, w);
            continue;
        }
        QString text = QString::fromStdU16String(item.text);
        QAction* action = bar ? bar->addAction(text) : menu->addAction(text);
        WORD id = item.id;
        // Sent with notification code 0, which the command rows of a message map expect. The id is
        // captured by value because the lambda outlives this loop.
        QObject::connect(action, &QAction::triggered, action, [w, id] {
            postMessage(w, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        });
    }
}

std::unique_ptr<Menu> makeSystemMenu(Window* w)
{
    auto menu = std::make_unique<Menu>();
    // A child of the frame, so it is deleted with it; the Menu holds just a plain pointer.
    menu->qmenu = new QMenu(w->widget);
    // Move and Restore are listed for any system menu, while Size, Minimise and Maximise need the
    // matching style bit.
    struct Item { const char* text; UINT command; bool shown; };
    const Item items[] = {
        {"还原(&R)", SC_RESTORE, true},
        {"移动(&M)", SC_MOVE, true},
        {"大小(&S)", SC_SIZE, (w->style & kWsThickFrame) != 0},
        {"最小化(&N)", SC_MINIMIZE, (w->style & kWsMinimizeBox) != 0},
        {"最大化(&X)", SC_MAXIMIZE, (w->style & kWsMaximizeBox) != 0},
    };
    QMenu* q = menu->qmenu;
    for (const Item& item : items) {
        if (!item.shown)
            continue;
        QAction* a = q->addAction(QString::fromUtf8(item.text));
        a->setData(item.command);
    }
    q->addSeparator();
    QAction* close = q->addAction(QStringLiteral("关闭(&C)\tAlt+F4"));
    close->setData(SC_CLOSE);
    // Refreshed at each opening, since the window's state may have changed: Restore works only on
    // a minimised or maximised window, Move and Size only on a normal one. The separator has no
    // data, reads as 0 and matches none of them.
    QObject::connect(q, &QMenu::aboutToShow, q, [q, w] {
        const bool normal = !(w->widget->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
        for (QAction* a : q->actions()) {
            UINT command = a->data().toUInt();
            if (command == SC_RESTORE)
                a->setEnabled(!normal);
            else if (command == SC_MOVE || command == SC_SIZE)
                a->setEnabled(normal);
        }
    });
    // One connection serves the whole menu, including actions added later, and takes the command
    // from the action's data.
    QObject::connect(q, &QMenu::triggered, q, [w](QAction* a) {
        postMessage(w, WM_SYSCOMMAND, a->data().toUInt(), 0);
    });
    return menu;
}

// Builds one control from its template row, as a child of the client area, which must already
// exist. A null answer means the class is not supported, and createDialog then skips the row.
std::unique_ptr<Window> makeControl(const res::DialogItem& item, Window* dialog, DialogBaseUnits base)
{
    auto c = std::make_unique<Window>();
    // Ids are 16 bits wide and signed here, so 0xFFFF, the usual id of labels, becomes -1.
    c->id = static_cast<int>(static_cast<std::int16_t>(item.id & 0xFFFF));
    c->style = item.style;
    c->exStyle = item.exStyle;
    c->parent = dialog;
    const res::ResourceRef& cls = item.windowClass;
    // A template names a control's class by number or by text, and the text is compared without
    // regard to case.
    const bool isStatic = cls.isOrdinal ? cls.ordinal == kClassStatic
                                        : QString::fromStdU16String(cls.text).compare(QLatin1String("Static"), Qt::CaseInsensitive) == 0;
    const bool isButton = cls.isOrdinal ? cls.ordinal == kClassButton
                                        : QString::fromStdU16String(cls.text).compare(QLatin1String("Button"), Qt::CaseInsensitive) == 0;
    if (!isStatic && !isButton)
        return nullptr;  // no other control class is provided

    const QString text = item.text.isOrdinal ? QString() : QString::fromStdU16String(item.text.text);
    if (isStatic) {
        c->kind = WindowKind::Static;
        c->text = text;
        const DWORD type = item.style & kSsTypeMask;
        // An ordinal in place of the text names the picture's resource. The control holds the
        // bitmap from here on: STM_SETIMAGE swaps it and destroyDialog frees the last one.
        if (item.text.isOrdinal && type == kSsBitmap)
            c->bitmap = LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(item.text.ordinal));
        else if (item.text.isOrdinal && type == kSsIcon)
            c->icon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(item.text.ordinal));
        c->widget = new StaticControl(c.get(), dialog->client);
    } else {
        c->kind = WindowKind::Button;
        auto* button = new QPushButton(text, dialog->client);
        button->setDefault((item.style & 0x0F) == kBsDefPushButton);
        button->setAutoDefault(false);
        // Moving the unique_ptr out does not move the Window, so this address stays good for the
        // handler.
        Window* raw = c.get();
        QObject::connect(button, &QPushButton::clicked, button, [dialog, raw] {
            dispatchMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(raw->id), BN_CLICKED), reinterpret_cast<LPARAM>(raw));
        });
        c->widget = button;
    }
    c->widget->setFont(dialog->font);
    // Template units scale with the font: with a base of 7 × 16, x = 10 is 70 / 4, rounded to 18
    // pixels, and y = 14 is 28.
    c->widget->setGeometry(unitsToPixelsX(item.x, base), unitsToPixelsY(item.y, base),
                           unitsToPixelsX(item.cx, base), unitsToPixelsY(item.cy, base));
    c->widget->setVisible((item.style & kWsVisible) != 0);
    return c;
}

Brush* systemFaceBrush()
{
    // Made at the first call, as the palette needs the application object, and shared from then
    // on. Callers must not delete it, and a later palette change does not reach it.
    static QtBrush brush(QApplication::palette().color(QPalette::Window));
    return &brush;
}

}  // namespace

std::vector<Window*>& liveDialogs()
{
    // The pointers do not own their dialogs: createDialog adds them and destroyDialog takes them
    // out.
    static std::vector<Window*> dialogs;
    return dialogs;
}

// Builds the window from the outside in: frame, menu bar, client area, controls, then the size
// that depends on the bar. The caller owns the result and ends it with destroyDialog.
std::unique_ptr<Window> createDialog(WORD templateId, CWnd* object, Window* owner)
{
    auto data = mainModule().index.find(res::kTypeDialog, templateId);
    if (!data)
        return nullptr;
    auto tmpl = res::parseDialogTemplate(*data);
    if (!tmpl)
        return nullptr;

    auto w = std::make_unique<Window>();
    w->kind = WindowKind::Dialog;
    w->id = templateId;
    w->style = tmpl->style;
    w->exStyle = tmpl->exStyle;
    w->object = object;
    w->font = templateFont(*tmpl);
    const QFontMetrics metrics(w->font);
    // Measured with the dialog's own font, so positions and sizes grow with the face in use.
    const DialogBaseUnits base = dialogBaseUnits(
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
        metrics.height());
    w->baseUnitX = base.x;
    w->baseUnitY = base.y;

    auto* frame = new DialogFrame(w.get(), owner ? owner->widget.data() : nullptr);
    w->widget = frame;
    // Closing must not free the frame, because destroyDialog deletes it.
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    // The customise hint switches off Qt's default title-bar buttons, so the ones shown are those
    // the template's style asks for.
    Qt::WindowFlags flags = (owner ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (tmpl->style & kWsSysMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl->style & kWsMinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (tmpl->style & kWsMaximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    frame->setWindowFlags(flags);
    frame->setWindowTitle(QString::fromStdU16String(tmpl->title));
    frame->setFont(w->font);

    // Only a menu named by number is loaded; any other leaves the dialog without a bar.
    if (tmpl->menu.isOrdinal && tmpl->menu.ordinal != 0) {
        auto menuData = mainModule().index.find(res::kTypeMenu, tmpl->menu.ordinal);
        auto items = menuData ? res::parseMenuTemplate(*menuData) : std::nullopt;
        if (!items)
            return nullptr;  // a dialog whose menu cannot be loaded cannot be created
        // Stored in the window before the bar is built, because the submenus keep pointers into
        // this vector.
        w->menuItems = std::move(*items);
        auto* bar = new QMenuBar(frame);
        // Kept inside the frame, where setClientSize counts its height.
        bar->setNativeMenuBar(false);
        bar->setFont(QApplication::font());  // menus keep the desktop's face, not the template's
        addMenuItems(nullptr, bar, w->menuItems, w.get());
        frame->setMenuBar(bar);
    }

    w->client = new ClientArea(w.get(), frame);
    for (const res::DialogItem& item : tmpl->items) {
        if (auto control = makeControl(item, w.get(), base))
            w->controls.push_back(std::move(control));
    }
    if (tmpl->style & kWsSysMenu)
        w->systemMenu = makeSystemMenu(w.get());
    frame->setClientSize(QSize(unitsToPixelsX(tmpl->cx, base), unitsToPixelsY(tmpl->cy, base)));
    // Listed last, so a dialog that could not be created never appears among the live ones.
    liveDialogs().push_back(w.get());
    return w;
}

void destroyDialog(std::unique_ptr<Window> w)
{
    auto& live = liveDialogs();
    // Taken off the list first, so nobody finds a dialog that is half torn down.
    live.erase(std::remove(live.begin(), live.end(), w.get()), live.end());
    for (auto& c : w->controls) {
        // A bound object may outlive the window, so its handle is cleared and does not dangle.
        if (c->object)
            c->object->m_hWnd = nullptr;
        // The picture on display belongs to its control.
        if (c->bitmap)
            DeleteObject(c->bitmap);
    }
    if (w->object)
        w->object->m_hWnd = nullptr;
    // Takes the child widgets, the menu bar and the system menu with it. The Window itself is
    // freed on return, after the widgets that point to it.
    delete w->widget.data();
}

void centreDialog(Window* dialog, QPoint centre)
{
    QWidget* frame = dialog->widget;
    const QRect outer = frame->frameGeometry(), inner = frame->geometry();
    // Recorded before the move: moving raises moveEvent, and keepCentred stops there because the
    // margins already match.
    dialog->centre = centre;
    dialog->centredWith = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    QRect geometry(QPoint(0, 0), outer.size());
    // A 400 × 300 frame centred on (960, 540) gets its corner at (761, 391), as moveCenter halves
    // 399 and 299 and drops the remainder.
    geometry.moveCenter(centre);
    // move places the frame with its decorations, which is why the outer rectangle is the one
    // compared.
    if (geometry.topLeft() != outer.topLeft())
        frame->move(geometry.topLeft());
}

void showSystemMenu(Window* dialog, QPoint globalPos)
{
    // A dialog without the system-menu style has no such menu, and the request is ignored.
    if (dialog->systemMenu)
        dialog->systemMenu->qmenu->popup(globalPos);
}

QColor backgroundColour(Window* dialog, Window* target, UINT ctlColorMessage, QPainter* painter)
{
    DeviceContext dc{painter, {}};
    // The dialog is asked even for a control's ground, so one colour handler in its message map
    // can serve them all. The painter goes along in the context for the handler to use.
    auto brush = reinterpret_cast<Brush*>(dispatchMessage(dialog, ctlColorMessage, reinterpret_cast<WPARAM>(&dc),
                                                          reinterpret_cast<LPARAM>(target)));
    // A null brush or one of another kind fails the cast and gives the system's face colour.
    if (auto* solid = dynamic_cast<QtBrush*>(brush))
        return solid->color;
    return static_cast<QtBrush*>(systemFaceBrush())->color;
}

void paintStatic(Window* control, QPainter& painter)
{
    QWidget* widget = control->widget;
    const QRect area = widget->rect();
    painter.fillRect(area, backgroundColour(control->parent, control, WM_CTLCOLORSTATIC, &painter));
    const DWORD type = control->style & kSsTypeMask;
    if (type == kSsBitmap) {
        // With no bitmap the control shows just its ground.
        if (control->bitmap)
            paintBitmap(painter, area, *static_cast<QtBitmap*>(control->bitmap), control->style & kSsCenterImage);
    } else if (type == kSsIcon) {
        if (control->icon) {
            DeviceContext dc{&painter, {}};
            DrawIcon(&dc, 0, 0, control->icon);
        }
    } else {
        // Set after the colour request, so text is black whatever pen the handler left.
        painter.setPen(Qt::black);
        painter.setFont(control->parent->font);
        int align = Qt::AlignTop | Qt::TextWordWrap;
        // Types that are neither centred nor right-aligned fall through to left-aligned text.
        align |= type == kSsCenter ? Qt::AlignHCenter : type == kSsRight ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(area, align, control->text);
    }
}

LRESULT defaultWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!hWnd)
        return 0;
    if (hWnd->kind == WindowKind::Static) {
        if (message == STM_SETIMAGE && wParam == IMAGE_BITMAP) {
            // Ownership changes hands: the control takes the new bitmap, and the caller gets the
            // old one back to free. Repainting is only scheduled, and it will use the new bitmap,
            // so the old one may be deleted at once.
            HBITMAP previous = hWnd->bitmap;
            hWnd->bitmap = reinterpret_cast<HBITMAP>(lParam);
            hWnd->widget->update();
            return reinterpret_cast<LRESULT>(previous);
        }
        if (message == STM_GETIMAGE && wParam == IMAGE_BITMAP)
            return reinterpret_cast<LRESULT>(hWnd->bitmap);
        return 0;
    }
    if (hWnd->kind != WindowKind::Dialog)
        return 0;

    QWidget* frame = hWnd->widget;
    switch (message) {
    case WM_SYSCOMMAND:
        // The low four bits are not part of the command, so SC_CLOSE + 3 still closes.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            // Sent on as WM_CLOSE and then as IDCANCEL, each through dispatchMessage, so the
            // dialog's object can step in at either stage.
            dispatchMessage(hWnd, WM_CLOSE, 0, 0);
            break;
        case SC_MOVE:
            // The native window exists only once the widget has been created on screen; before
            // that there is nothing to move.
            if (frame->windowHandle())
                frame->windowHandle()->startSystemMove();
            break;
        case SC_SIZE:
            // The drag acts on the bottom right corner, and only for a frame that can be resized.
            if (frame->windowHandle() && (hWnd->style & kWsThickFrame))
                frame->windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
            break;
        case SC_MINIMIZE:
            frame->showMinimized();
            break;
        case SC_MAXIMIZE:
            frame->showMaximized();
            break;
        case SC_RESTORE:
            frame->showNormal();
            break;
        default:
            break;
        }
        return 0;
    case WM_CLOSE:
        // A dialog closes as if cancelled.
        dispatchMessage(hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        return 0;
    case WM_CONTEXTMENU:
        showSystemMenu(hWnd, QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    case WM_CTLCOLORMSGBOX + CTLCOLOR_BTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        if (wParam)
            if (QPainter* p = reinterpret_cast<HDC>(wParam)->painter)
                p->setPen(Qt::black);
        // Returned as a Brush pointer, the type backgroundColour casts the answer back to; the two
        // must stay the same.
        return reinterpret_cast<LRESULT>(systemFaceBrush());
    case WM_ICONERASEBKGND:
        if (HDC dc = reinterpret_cast<HDC>(wParam); dc && dc->painter)
            dc->painter->fillRect(hWnd->client->rect(), backgroundColour(hWnd, hWnd, WM_CTLCOLORDLG, dc->painter));
        return 1;
    case WM_SETICON: {
        // wParam 1 chooses the big icon, anything else the small one. The replaced icon is
        // returned, not freed.
        HICON& slot = wParam == 1 ? hWnd->bigIcon : hWnd->smallIcon;
        HICON previous = slot;
        slot = reinterpret_cast<HICON>(lParam);
        // Rebuilt from both slots, since setWindowIcon replaces the whole icon and would lose the
        // other size.
        QIcon icon;
        for (HICON h : {hWnd->bigIcon, hWnd->smallIcon})
            if (h)
                for (const QSize& size : h->qicon.availableSizes())
                    icon.addPixmap(h->qicon.pixmap(size));
        frame->setWindowIcon(icon);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_INITDIALOG:
        return TRUE;
    default:
        return 0;
    }
}

// Runs the handler before it returns, unlike postMessage. A bound object sees the message first,
// and a null window answers 0.
LRESULT dispatchMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!hWnd)
        return 0;
    if (hWnd->object)
        return hWnd->object->WindowProc(message, wParam, lParam);
    return defaultWindowProc(hWnd, message, wParam, lParam);
}

}  // namespace fw
