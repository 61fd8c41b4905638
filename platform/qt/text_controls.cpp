// Edit controls and list boxes: the widgets they are made of, the
// notifications they send their dialog, and their default processing.
#include <QLineEdit>
#include <QListWidget>

#include <string_view>

#include "platform/qt/dialog_widgets.h"
#include "platform/utf8.h"
#include "platform/window_styles.h"

namespace fw {

namespace {

void notifyDialog(QtWindow* control, WORD code)
{
    dispatchMessage(control->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control->id), code),
                    reinterpret_cast<LPARAM>(static_cast<Window*>(control)));
}

QString textOf(LPARAM lParam) { return QString::fromUtf8(reinterpret_cast<LPCSTR>(lParam)); }

}  // namespace

LRESULT copyWindowText(const QString& text, WPARAM capacity, LPARAM buffer)
{
    const QByteArray bytes = text.toUtf8();
    return static_cast<LRESULT>(copyWholeCharacters(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                                    reinterpret_cast<char*>(buffer), capacity));
}

QWidget* makeEditWidget(QtWindow* control, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setFrame((control->style & WS_BORDER) != 0 || (control->exStyle & WS_EX_CLIENTEDGE) != 0);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [control] { notifyDialog(control, EN_CHANGE); });
    return edit;
}

QWidget* makeListBoxWidget(QtWindow* control, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    if (!(control->style & WS_BORDER))
        list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy((control->style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy((control->style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (control->style & LBS_NOTIFY)
        QObject::connect(list, &QListWidget::itemDoubleClicked, list, [control] { notifyDialog(control, LBN_DBLCLK); });
    return list;
}

LRESULT textWindowProc(QtWindow* control, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* edit = qobject_cast<QLineEdit*>(control->widget.data());
    if (!edit)
        return 0;
    switch (message) {
    case WM_SETTEXT:
        edit->setText(textOf(lParam));
        return TRUE;
    case WM_GETTEXT:
        return copyWindowText(edit->text(), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return edit->text().toUtf8().size();
    default:
        return 0;
    }
}

LRESULT listBoxWindowProc(QtWindow* control, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* list = qobject_cast<QListWidget*>(control->widget.data());
    if (!list)
        return 0;
    const int index = static_cast<int>(wParam);
    QListWidgetItem* item = index >= 0 ? list->item(index) : nullptr;
    switch (message) {
    case LB_RESETCONTENT:
        list->clear();
        return 0;
    case LB_ADDSTRING:
        list->addItem(textOf(lParam));
        return list->count() - 1;
    case LB_GETCOUNT:
        return list->count();
    case LB_GETCURSEL: {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? LB_ERR : list->row(selected.front());
    }
    case LB_SETCURSEL:
        if (!item) {
            list->clearSelection();
            return index == -1 ? 0 : LB_ERR;
        }
        list->setCurrentItem(item);
        list->scrollToItem(item);
        return index;
    case LB_SETITEMDATA:
        if (!item)
            return LB_ERR;
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<qulonglong>(lParam)));
        return 0;
    case LB_GETITEMDATA:
        return item ? static_cast<LRESULT>(item->data(Qt::UserRole).toULongLong()) : LB_ERR;
    default:
        return 0;
    }
}

}  // namespace fw
