// What assistive technology sees of the static controls: a picture as a
// graphic with the name and description the program gave it, a text as
// static text; each change of name or description is announced.
#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/qt/dialog_widgets.h"
#include "platform/win_api.h"
#include "platform/window_styles.h"

namespace fw {

namespace {

class StaticAccessible final : public QAccessibleWidget {
public:
    StaticAccessible(StaticControl* widget, QtWindow* window)
        : QAccessibleWidget(widget, isPicture(window) ? QAccessible::Graphic : QAccessible::StaticText), m_window(window)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return m_window->accessibleName.isEmpty() && !isPicture(m_window) ? m_window->text : m_window->accessibleName;
        if (t == QAccessible::Description)
            return m_window->accessibleDescription;
        return QAccessibleWidget::text(t);
    }

private:
    static bool isPicture(const QtWindow* window) { return (window->style & SS_TYPEMASK) == SS_BITMAP; }
    QtWindow* m_window;
};

QAccessibleInterface* staticAccessible(const QString&, QObject* object)
{
    if (auto* control = dynamic_cast<StaticControl*>(object))
        return new StaticAccessible(control, control->control());
    return nullptr;
}

BOOL announce(HWND hWnd, QString QtWindow::*field, LPCSTR text, QAccessible::Event change)
{
    if (!hWnd || hWnd->kind != WindowKind::Static || !qt(hWnd)->widget)
        return FALSE;
    qt(hWnd)->*field = QString::fromUtf8(text ? text : "");
    QAccessibleEvent event(qt(hWnd)->widget.data(), change);
    QAccessible::updateAccessibility(&event);
    return TRUE;
}

}  // namespace

void installStaticAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(staticAccessible);
        return true;
    }();
    (void)installed;
}

BOOL SetAccessibleName(HWND hWnd, LPCSTR lpszName)
{
    return announce(hWnd, &QtWindow::accessibleName, lpszName, QAccessible::NameChanged);
}

BOOL SetAccessibleDescription(HWND hWnd, LPCSTR lpszDescription)
{
    return announce(hWnd, &QtWindow::accessibleDescription, lpszDescription, QAccessible::DescriptionChanged);
}

}  // namespace fw
