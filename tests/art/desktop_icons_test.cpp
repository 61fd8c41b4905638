// The desktop's icons as committed in desktop/icons: what the tool draws
// today, at every size the icon theme asks for, each drawn at its own size.
#include "desktop_icons.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <set>

namespace {

QImage committedIcon(int size)
{
    return QImage(QString(QUILANE_DESKTOP_ICON_DIR "/%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
}

// Drawing every size takes a while; the tests share one drawing.
const std::vector<DesktopIcon>& drawnIcons()
{
    static const std::vector<DesktopIcon> icons = generateDesktopIcons();
    return icons;
}

int partlyTransparentPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            count += alpha > 0 && alpha < 255;
        }
    return count;
}

// A change to the drawing that was not followed by `cmake --build . --target
// art` shows up here. PNG bytes depend on the compressor, so pixels are compared.
TEST(DesktopIcons, GeneratorReproducesTheCommittedIcons)
{
    for (const DesktopIcon& icon : drawnIcons()) {
        const QImage committed = committedIcon(icon.size);
        ASSERT_FALSE(committed.isNull()) << icon.size << ".png is missing";
        EXPECT_TRUE(committed == icon.image) << icon.size << ".png differs from a fresh drawing";
    }
}

TEST(DesktopIcons, CoverTheIconThemeSizesEachAtItsSize)
{
    std::set<int> sizes;
    for (const DesktopIcon& icon : drawnIcons()) {
        sizes.insert(icon.size);
        EXPECT_EQ(icon.image.size(), QSize(icon.size, icon.size));
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 22, 24, 32, 48, 64, 128, 256}));
}

// The sign is orange, its shadow dark brown below and to the right of it,
// the corners empty: at every size, not only the large ones.
TEST(DesktopIcons, ShowTheOrangeSignOverItsShadowAtEverySize)
{
    for (const DesktopIcon& icon : drawnIcons()) {
        const QImage& image = icon.image;
        const int last = icon.size - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << icon.size << " px, corner " << corner.x() << "," << corner.y();

        long orange = 0, orangeX = 0, orangeY = 0, shadow = 0, shadowX = 0, shadowY = 0, opaque = 0;
        for (int y = 0; y < icon.size; ++y)
            for (int x = 0; x < icon.size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) != 255)
                    continue;
                ++opaque;
                const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
                if (r >= 200 && g * 20 >= r * 7 && g * 20 <= r * 17 && b * 2 < r) {
                    ++orange;
                    orangeX += x;
                    orangeY += y;
                } else if (r < 110 && r > g && g > b) {
                    ++shadow;
                    shadowX += x;
                    shadowY += y;
                }
            }
        ASSERT_GT(opaque * 6, icon.size * icon.size) << icon.size << " px: the sign should fill the icon";
        EXPECT_GT(orange * 3, opaque) << icon.size << " px: the sign is orange";
        ASSERT_GT(shadow * 20, opaque) << icon.size << " px: a shadow shows";
        EXPECT_GT(shadowX * orange, orangeX * shadow) << icon.size << " px: the shadow lies to the right";
        EXPECT_GT(shadowY * orange, orangeY * shadow) << icon.size << " px: the shadow lies below";
    }
}

// Drawn at its own size and fitted to the pixel grid, a small icon has
// fewer blurred edge pixels than the largest one scaled down to it.
TEST(DesktopIcons, SmallSizesAreSharperThanTheLargestScaledDown)
{
    const std::vector<DesktopIcon>& icons = drawnIcons();
    const QImage& largest = icons.back().image;
    for (const DesktopIcon& icon : icons) {
        if (icon.size > 64)
            continue;
        const QImage scaled = largest.scaled(icon.size, icon.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(partlyTransparentPixels(icon.image), partlyTransparentPixels(scaled)) << icon.size << " px";
    }
}

} // namespace
