// Our picture control against the system's own static control, as Wine
// implements it: the same cards in an area of the same size, with the
// bitmap and centre-image styles and a white brush, must come out pixel
// for pixel the same. Where they differ, the message says where each puts
// the card and where the centring rule puts it.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework.h"
#include "support/test_access.h"
#include "support/modal.h"
#include "ui/main_dialog.h"

using namespace fw;
using testing_support::runModal;

namespace {

constexpr int kPicture = 1002;
constexpr QRgb kWhite = 0xFFFFFFFF;

// The main window, its card display open to the test.
class CardShowingDlg : public CQuilane10Dlg {
public:
    using CQuilane10Dlg::ShowCard;
};

// What a case's card is, measured against the area (checked, so that a
// change of the area's size cannot quietly empty a kind).
enum class Fit { Inside, Wider, Taller, WiderAndTaller };

struct Case {
    WORD card;
    Fit fit;
    // Where a card is larger than the area by an odd number of pixels, the
    // system's control puts it one pixel further left (or up) than we do:
    // it rounds the half pixel down, we round it toward zero. Either way the
    // two sides lose strips one pixel apart.
    QPoint systemShift;
};

// Small cards with each pairing of even and odd leftovers across and down,
// and every kind of large card the catalogue has for this area: wider with
// an even and with an odd excess, and taller (none is both).
const Case kCases[] = {
    {135, Fit::Inside, {}}, {250, Fit::Inside, {}},       {427, Fit::Inside, {}},      {138, Fit::Inside, {}},
    {140, Fit::Wider, {}},  {335, Fit::Wider, {-1, 0}},   {472, Fit::Taller, {0, -1}},
};

Fit fitOf(QSize card, QSize area)
{
    const bool wider = card.width() > area.width(), taller = card.height() > area.height();
    return wider ? (taller ? Fit::WiderAndTaller : Fit::Wider) : (taller ? Fit::Taller : Fit::Inside);
}

// Where `card`, drawn at its own size on white, makes up `shot`, looking
// near the middle; none if nowhere.
std::optional<QPoint> placement(const QImage& shot, const QImage& card)
{
    const QPoint middle((shot.width() - card.width()) / 2, (shot.height() - card.height()) / 2);
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at = middle + QPoint(dx, dy);
            bool same = true;
            for (int y = 0; same && y < shot.height(); ++y)
                for (int x = 0; same && x < shot.width(); ++x) {
                    const QPoint p = QPoint(x, y) - at;
                    same = shot.pixel(x, y) == (card.rect().contains(p) ? card.pixel(p) : kWhite);
                }
            if (same)
                return at;
        }
    }
    return std::nullopt;
}

std::string describe(const std::optional<QPoint>& at)
{
    return at ? "(" + std::to_string(at->x()) + ", " + std::to_string(at->y()) + ")" : "nowhere near the middle";
}

TEST(WineStaticControl, ShowsEachCardAsOurPictureControlDoes)
{
    // Our control, in the main window.
    QSize area;
    std::vector<QImage> ours;
    CardShowingDlg dlg;
    runModal(dlg, [&](CDialog& d) {
        HWND picture = d.GetDlgItem(kPicture)->m_hWnd;
        area = test::widgetOf(picture)->size();
        for (const Case& c : kCases) {
            dlg.ShowCard(c.card);
            ours.push_back(test::widgetOf(picture)->grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
    });
    ASSERT_EQ(ours.size(), std::size(kCases));

    // Wine's, in an area of the same size.
    const QString out = QStringLiteral(WINE_OUT_DIR);
    QDir(out).removeRecursively();
    QStringList arguments{QStringLiteral(RUN_IN_WINE), QStringLiteral(SOURCE_DIR), QStringLiteral(WINDOWS_PROGRAMS),
                          QStringLiteral("chinese"), out, QStringLiteral("static_picture"), QString::number(area.width()),
                          QString::number(area.height())};
    for (const Case& c : kCases)
        arguments << QString::number(c.card);
    QProcess wine;
    wine.setProcessChannelMode(QProcess::MergedChannels);
    wine.start(QStringLiteral("bash"), arguments);
    ASSERT_TRUE(wine.waitForFinished(150000)) << "Wine did not finish";
    const QByteArray log = wine.readAll();
    if (wine.exitCode() == 77)
        GTEST_SKIP() << log.trimmed().toStdString();
    ASSERT_EQ(wine.exitCode(), 0) << log.toStdString();
    std::cout << log.toStdString() << "our area " << area.width() << " x " << area.height() << "\n";

    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        const std::string what = "card " + std::to_string(c.card);
        const QImage card(QStringLiteral(CARDS_DIR "/%1.bmp").arg(c.card));
        ASSERT_FALSE(card.isNull()) << what;
        EXPECT_EQ(fitOf(card.size(), area), c.fit) << what << " is no longer of its kind for this area";
        const QImage theirs = QImage(out + QStringLiteral("/%1.bmp").arg(c.card)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(theirs.size(), area) << what << ": Wine's control is not the size of the area";
        const QImage cardRgb = card.convertToFormat(QImage::Format_RGB32);
        const auto wineAt = placement(theirs, cardRgb), ourAt = placement(ours[i], cardRgb);
        const bool same = c.systemShift.isNull() ? theirs == ours[i] : wineAt && ourAt && *wineAt == *ourAt + c.systemShift;
        if (!same) {
            // Kept beside Wine's for a person to compare.
            ours[i].save(out + QStringLiteral("/ours-%1.png").arg(c.card));
            const QPoint rule((area.width() - card.width()) / 2, (area.height() - card.height()) / 2);
            ADD_FAILURE() << what << " (" << card.width() << " x " << card.height() << " in " << area.width() << " x "
                          << area.height() << "): Wine draws it at " << describe(wineAt) << ", we draw it at "
                          << describe(ourAt) << ", expected Wine's at ours shifted by (" << c.systemShift.x() << ", "
                          << c.systemShift.y() << "); (area - card) / 2 gives " << describe(rule);
        }
    }
}

}  // namespace
