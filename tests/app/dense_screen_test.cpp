// The program on a 200% screen: the picture area shows the cards drawn at
// twice the resolution, and the icons are drawn at the screen's pixels
// rather than enlarged from the standard 32 px image.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/test_access.h"
#include "support/test_support.h"
#include "support/modal.h"
#include "ui/main_dialog.h"

using namespace fw;
using testing_support::runModal;

namespace {

// This suite's screen is a 200% one; Qt reads this when the application
// starts, which is after every static object is made.
const bool kScreenAt200 = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

// What `widget` shows, in device pixels.
QImage deviceShot(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// 2x2 blocks on even coordinates within `box` that are not one colour: an
// image enlarged from half the resolution has none.
int blocksWithDetail(const QImage& shot, QRect box)
{
    int count = 0;
    for (int y = box.top() & ~1; y + 1 <= box.bottom(); y += 2)
        for (int x = box.left() & ~1; x + 1 <= box.right(); x += 2) {
            const QRgb p = shot.pixel(x, y);
            count += shot.pixel(x + 1, y) != p || shot.pixel(x, y + 1) != p || shot.pixel(x + 1, y + 1) != p;
        }
    return count;
}

TEST(DenseScreen, ThePictureAreaShowsTheCardAtTwiceTheResolution)
{
    ASSERT_TRUE(kScreenAt200);
    CQuilane10Dlg dlg;
    runModal(dlg, [](CDialog& d) {
        QWidget* picture = test::widgetOf(d.GetDlgItem(IDC_PICTURE)->m_hWnd);
        const QImage shot = deviceShot(picture);
        ASSERT_EQ(shot.size(), picture->size() * 2);
        const QImage card =
            QImage(QUILANE_CARDS_DIR "/2x/472.bmp").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(card.isNull());
        const QPoint at(shot.width() / 2 - card.width() / 2, shot.height() / 2 - card.height() / 2);
        // Centred in device pixels on the window's white, as at 100%.
        int differing = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QPoint p(x - at.x(), y - at.y());
                differing += shot.pixel(x, y) != (card.rect().contains(p) ? card.pixel(p) : 0xFFFFFFFF);
            }
        EXPECT_EQ(differing, 0);
    });
}

TEST(DenseScreen, IconsAreDrawnAtTheScreensPixels)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [](CDialog& d) {
        QWidget* frame = test::widgetOf(d.m_hWnd);
        EXPECT_TRUE(frame->windowIcon().availableSizes().contains(QSize(64, 64)))
            << "the window icon has no image for 32 px at 200%";

        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (test::openDialogCount() != 2)
                return;
            opened = true;
            HWND about = test::openDialog(1);
            const QImage shot = deviceShot(test::clientOf(about));
            // The icon is the one coloured thing in the box.
            QRect icon;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor c(shot.pixel(x, y));
                    if (c.hsvSaturation() > 96 && c.value() > 64)
                        icon |= QRect(x, y, 1, 1);
                }
            ASSERT_FALSE(icon.isEmpty()) << "no icon in the About box";
            EXPECT_GT(icon.width(), 32) << "the icon is not at 200%";
            EXPECT_GT(blocksWithDetail(shot, icon), 20) << "the icon is the 32 px image enlarged";
            testing_support::pressKey(about, Qt::Key_Return);
        });
        d.SendMessage(WM_SYSCOMMAND, 0x10, 0);
        testing_support::processEvents();
        EXPECT_TRUE(opened);
    });
}

}  // namespace
