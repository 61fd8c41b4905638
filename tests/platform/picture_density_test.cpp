// The picture control on screens of more than one device pixel per pixel:
// at 200% the card drawn at twice the resolution, 1:1 in device pixels; at
// 400% each of its pixels as 2×2; at other ratios it smoothly scaled to the
// card's place. Everywhere centred, and cut, by the rule of 100%, counted
// in device pixels.
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/framework.h"
#include "platform/qt/test_access.h"
#include "platform/test_support.h"
#include "support/modal.h"

using namespace fw;
using testing_support::runModal;

namespace {

constexpr UINT kMainTemplate = 102;
constexpr int kPicture = 1002;

struct Screen {
    qreal ratio;
    const char* deck; // the card files the area shows, under res/cards
    int enlarged;     // device pixels per pixel of that file; 0 where smoothly scaled
};

const Screen kScreens[] = {
    {1, "", 1},
    {2, "2x/", 1},
    {4, "2x/", 2},
    {1.5, "2x/", 0},
    {3, "2x/", 0},
};

const WORD kCards[] = {
    472, // the introduction, taller than the area
    265, // a 12 px card
    335, // wider than the area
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

QImage cardFile(const Screen& screen, WORD card)
{
    return QImage(QString(QUILANE_CARDS_DIR "/") + screen.deck + QString::number(card) + ".bmp")
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels where `shot` differs from `card` drawn at `at` on the control's
// ground, which is one colour all round.
int differences(const QImage& shot, const QImage& card, QPoint at)
{
    int count = 0;
    std::optional<QRgb> ground;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QPoint p(x - at.x(), y - at.y());
            if (!card.rect().contains(p) && !ground)
                ground = shot.pixel(x, y);
            count += shot.pixel(x, y) != (card.rect().contains(p) ? card.pixel(p) : *ground);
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

TEST(PictureDensity, CardsAreCentredInDevicePixelsAtEveryRatio)
{
    CDialogEx dlg(kMainTemplate);
    runModal(dlg, [&](CDialog& d) {
        HWND picture = d.GetDlgItem(kPicture)->m_hWnd;
        for (WORD card : kCards) {
            HBITMAP bitmap = LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(card));
            ASSERT_NE(bitmap, nullptr);
            DeleteObject(reinterpret_cast<HBITMAP>(
                SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap))));
            for (const Screen& screen : kScreens) {
                const std::string what = "card " + std::to_string(card) + " at " + std::to_string(screen.ratio);
                const QImage shot = shotAt(picture, screen.ratio);
                const QImage file = cardFile(screen, card);
                ASSERT_FALSE(file.isNull()) << what;
                if (screen.enlarged) {
                    const QImage shown = file.scaled(file.size() * screen.enlarged);
                    const QPoint at((shot.width() - shown.width()) / 2, (shot.height() - shown.height()) / 2);
                    EXPECT_EQ(differences(shot, shown, at), 0) << what;
                } else {
                    // The file's ink, scaled to the card's size at this
                    // ratio, within a pixel or two of its place.
                    const qreal scale = screen.ratio / 2;
                    const QSize size = (QSizeF(file.size()) * scale).toSize();
                    const QPoint at((shot.width() - size.width()) / 2, (shot.height() - size.height()) / 2);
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
