// Dialog windows made from their checked templates: the frame with its menu
// bar, the client area and the controls, at the template font's dialog units.
#include <QFontMetrics>
#include <QPushButton>

#include "platform/app.h"
#include "platform/dialog_loading.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/ui_font.h"
#include "platform/win_api.h"
#include "platform/window_styles.h"

namespace fw {

namespace {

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

std::unique_ptr<QtWindow> makeControl(const res::DialogItem& item, QtWindow* dialog, DialogBaseUnits base)
{
    auto c = std::make_unique<QtWindow>();
    c->id = static_cast<int>(static_cast<std::int16_t>(item.id & 0xFFFF));
    c->style = item.style;
    c->exStyle = item.exStyle;
    c->parent = dialog;
    c->kind = *controlKind(item.windowClass);

    const QString text = item.text.isOrdinal ? QString() : QString::fromStdU16String(item.text.text);
    if (c->kind == WindowKind::Static) {
        c->text = text;
        const DWORD type = item.style & SS_TYPEMASK;
        if (item.text.isOrdinal && type == SS_BITMAP)
            c->bitmap = LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(item.text.ordinal));
        else if (item.text.isOrdinal && type == SS_ICON)
            c->icon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(item.text.ordinal));
        c->widget = new StaticControl(c.get(), dialog->client);
    } else if (c->kind == WindowKind::Edit) {
        c->widget = makeEditWidget(c.get(), text, dialog->client);
    } else if (c->kind == WindowKind::ListBox) {
        c->widget = makeListBoxWidget(c.get(), dialog->client);
    } else {
        auto* button = new QPushButton(text, dialog->client);
        button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        button->setAutoDefault(false);
        Window* raw = c.get();
        QObject::connect(button, &QPushButton::clicked, button, [dialog, raw] {
            dispatchMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(raw->id), BN_CLICKED), reinterpret_cast<LPARAM>(raw));
        });
        c->widget = button;
    }
    c->widget->setFont(dialog->font);
    c->widget->setGeometry(unitsToPixelsX(item.x, base), unitsToPixelsY(item.y, base),
                           unitsToPixelsX(item.cx, base), unitsToPixelsY(item.cy, base));
    c->widget->setVisible((item.style & WS_VISIBLE) != 0);
    return c;
}

}  // namespace

DialogBaseUnits dialogBaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    return dialogBaseUnits(
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
        metrics.height());
}

std::unique_ptr<Window> createDialogWindow(const res::DialogTemplate& tmpl, std::span<const std::uint8_t>,
                                           std::vector<res::MenuItem> menu, CWnd* object, Window* owner)
{
    auto w = std::make_unique<QtWindow>();
    w->kind = WindowKind::Dialog;
    w->style = tmpl.style;
    w->exStyle = tmpl.exStyle;
    w->object = object;
    w->font = templateFont(tmpl);
    w->menuItems = std::move(menu);
    const DialogBaseUnits base = dialogBaseUnitsOf(w->font);

    auto* frame = new DialogFrame(w.get(), owner ? qt(owner)->widget.data() : nullptr);
    w->widget = frame;
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    Qt::WindowFlags flags = (owner ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (tmpl.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl.style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (tmpl.style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    frame->setWindowFlags(flags);
    frame->setWindowTitle(QString::fromStdU16String(tmpl.title));
    frame->setFont(w->font);
    if (!w->menuItems.empty())
        frame->setMenuBar(makeMenuBar(w.get(), frame));

    w->client = new ClientArea(w.get(), frame);
    for (const res::DialogItem& item : tmpl.items)
        w->controls.push_back(makeControl(item, w.get(), base));
    if (tmpl.style & WS_SYSMENU)
        w->systemMenu = makeSystemMenu(w.get());
    frame->setClientSize(QSize(unitsToPixelsX(tmpl.cx, base), unitsToPixelsY(tmpl.cy, base)));
    return w;
}

void destroyDialogWindow(std::unique_ptr<Window> dialog)
{
    delete qt(dialog.get())->widget.data();
}

}  // namespace fw
