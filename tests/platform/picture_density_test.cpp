// The picture control on screens of more than one device pixel per pixel:
// at 200% the picture drawn at twice the resolution, 1:1 in device pixels;
// at 400% each of its pixels as 2×2; at other ratios it smoothly scaled to
// the picture's place. Everywhere centred, and cut, by the rule of 100%,
// counted in device pixels.
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/framework.h"
#include "support/modal.h"
#include "support/test_access.h"

using namespace fw;
using testing_support::runModal;

namespace {

constexpr UINT kPictureDialog = 200;
constexpr int kPicture = 10;

struct Screen {
    qreal ratio;
    int fileOffset;   // the fixture file the area shows: the picture's number plus this
    int enlarged;     // device pixels per pixel of that file; 0 where smoothly scaled
};

const Screen kScreens[] = {
    {1, 0, 1},
    {2, 10000, 1},
    {4, 10000, 2},
    {1.5, 10000, 0},
    {3, 10000, 0},
};

const WORD kPictures[] = {
    1, // taller than the area
    2, // smaller than it
    3, // wider than it
};

// The control drawn on a screen of `ratio`, in device pixels.
QImage shotAt(HWND picture, qreal ratio)
{
    QImage shot((QSizeF(test::widgetOf(picture)->size()) * ratio).toSize(), QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    {
        QPainter painter(&shot);
        test::paintControl(picture, painter);
    }
    shot.setDevicePixelRatio(1);
    return shot;
}

QImage pictureFile(const Screen& screen, WORD picture)
{
    return QImage(QString(QUILANE_PICTURES_DIR "/") + QString::number(picture + screen.fileOffset) + ".bmp")
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels where `shot` differs from `picture` drawn at `at` on the control's
// ground, which is one colour all round.
int differences(const QImage& shot, const QImage& picture, QPoint at)
{
    int count = 0;
    std::optional<QRgb> ground;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QPoint p(x - at.x(), y - at.y());
            if (!picture.rect().contains(p) && !ground)
                ground = shot.pixel(x, y);
            count += shot.pixel(x, y) != (picture.rect().contains(p) ? picture.pixel(p) : *ground);
        }
    return count;
}

// The box of the shot's dark pixels, and whether any pixel is grey.
QRect inkBox(const QImage& shot, bool* grey)
{
    QRect box;
    *grey = false;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const int level = qGray(shot.pixel(x, y));
            *grey = *grey || (level > 0 && level < 255);
            if (level < 128)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

TEST(PictureDensity, PicturesAreCentredInDevicePixelsAtEveryRatio)
{
    CDialogEx dlg(kPictureDialog);
    runModal(dlg, [&](CDialog& d) {
        HWND picture = d.GetDlgItem(kPicture)->m_hWnd;
        for (WORD number : kPictures) {
            HBITMAP bitmap = LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(number));
            ASSERT_NE(bitmap, nullptr);
            DeleteObject(reinterpret_cast<HBITMAP>(
                SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap))));
            for (const Screen& screen : kScreens) {
                const std::string what = "picture " + std::to_string(number) + " at " + std::to_string(screen.ratio);
                const QImage shot = shotAt(picture, screen.ratio);
                const QImage file = pictureFile(screen, number);
                ASSERT_FALSE(file.isNull()) << what;
                if (screen.enlarged) {
                    const QImage shown = file.scaled(file.size() * screen.enlarged);
                    const QPoint at(shot.width() / 2 - shown.width() / 2, shot.height() / 2 - shown.height() / 2);
                    EXPECT_EQ(differences(shot, shown, at), 0) << what;
                } else {
                    // The file's ink, scaled to the picture's size at this
                    // ratio, within a pixel or two of its place.
                    const qreal scale = screen.ratio / 2;
                    const QSize size = (QSizeF(file.size()) * scale).toSize();
                    const QPoint at(shot.width() / 2 - size.width() / 2, shot.height() / 2 - size.height() / 2);
                    bool fileGrey = false, grey = false;
                    const QRect fileInk = inkBox(file, &fileGrey);
                    const QRect expected = QRect(at + fileInk.topLeft() * scale, fileInk.size() * scale)
                                               .intersected(shot.rect());
                    const QRect ink = inkBox(shot, &grey);
                    EXPECT_LE((ink.topLeft() - expected.topLeft()).manhattanLength(), 2) << what;
                    EXPECT_LE((ink.bottomRight() - expected.bottomRight()).manhattanLength(), 3) << what;
                    EXPECT_TRUE(grey) << what << ": not smoothly scaled";
                }
            }
        }
    });
}

}  // namespace
