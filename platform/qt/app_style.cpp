/*
 * Wraps the desktop's style so that one standard icon is an engine that looks up its picture on
 * demand. AppStyle hands out the engine, and the engine goes back to the base style once, at its
 * first use, and keeps the result.
 */
#include "platform/qt/app_style.h"

#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>

namespace fw {
namespace {

class LateIconEngine final : public QIconEngine {
public:
    LateIconEngine(const QStyle* style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new LateIconEngine(*this); }

private:
    const QIcon& icon()
    {
        // The flag is set even when the style is already gone, so a failed fetch is not retried
        // and the icon stays null.
        if (!m_fetched && m_style)
            m_icon = m_style->standardIcon(m_which);
        m_fetched = true;
        return m_icon;
    }

    // Guarded, because an icon can outlive the style it came from.
    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_fetched = false;
};

class AppStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // Given the base style, not this one: the engine also asks without an option, so it would
        // get another late icon back and never reach a picture.
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new LateIconEngine(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

QStyle* makeAppStyle()
{
    return new AppStyle;
}

}  // namespace fw
