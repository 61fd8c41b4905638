// The program's style draws what the desktop style draws; the menu bar's
// overflow arrow, fetched late, is the same picture.
#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/app_style.h"

namespace {

// Compares the icons of the program's style, pixel by pixel at several sizes, with those of the
// desktop style it wraps. The wrapped style only supplies its name: the factory builds a second
// instance from it, so the expected pictures come from a style with no proxy around it.
QImage drawn(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage();
}

TEST(AppStyle, StandardIconsMatchTheDesktopStyle)
{
    std::unique_ptr<QStyle> ours(fw::makeAppStyle());
    auto* proxy = qobject_cast<QProxyStyle*>(ours.get());
    ASSERT_TRUE(proxy);
    std::unique_ptr<QStyle> desktop(QStyleFactory::create(proxy->baseStyle()->name()));
    ASSERT_TRUE(desktop);
    for (QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                         QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_TitleBarCloseButton}) {
        const QIcon expected = desktop->standardIcon(which);
        const QIcon icon = ours->standardIcon(which);
        ASSERT_FALSE(icon.isNull()) << which;
        for (int size : {8, 16, 32}) {
            SCOPED_TRACE(size);
            const QImage picture = drawn(icon, size);
            // Two null images compare equal, so the comparison below would pass even if neither
            // style had drawn anything.
            EXPECT_FALSE(picture.isNull()) << which;
            EXPECT_EQ(picture, drawn(expected, size)) << which;
        }
    }
}

}  // namespace
