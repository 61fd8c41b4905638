// Where a card sits in the picture area: at its own size, centred, cut
// equally on both sides when too large, on the window's white ground; and
// the same whether stored at 1 or 24 bits.
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "compiled_menu.h"
#include "display_harness.h"
#include "support/test_access.h"
#include "shown_card.h"
#include "standin_card.h"

using namespace fw;
using testing_support::runModal;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// Where the top-left corner of an image `image` long lies in an area
// `area` long when the two share a centre; of an odd difference the half
// pixel goes as the system's static control puts it: half the area less
// half the image, each rounded down (so a card larger by an odd number of
// pixels loses one more at the left or top than at the other side).
int centredOffset(int area, int image) { return area / 2 - image / 2; }

// The first pixel where `shot` differs from `card` drawn at `at` on white;
// none if they agree everywhere.
std::optional<QPoint> firstDifference(const QImage& shot, const QImage& card, QPoint at)
{
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QPoint p(x - at.x(), y - at.y());
            const QRgb expected = card.rect().contains(p) ? card.pixel(p) : kWhite;
            if (shot.pixel(x, y) != expected)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Checks the shot shows `card` centred on white, pixel for pixel.
void expectCentred(const QImage& shot, const QImage& card, const std::string& what)
{
    const QPoint at(centredOffset(shot.width(), card.width()), centredOffset(shot.height(), card.height()));
    if (const auto difference = firstDifference(shot, card, at))
        ADD_FAILURE() << what << " (" << card.width() << "x" << card.height() << " in " << shot.width() << "x"
                      << shot.height() << ") is not centred at its own size on white: expected at (" << at.x()
                      << ", " << at.y() << "), pixel (" << difference->x() << ", " << difference->y() << ") differs";
}

// The ring of client pixels just outside the picture control.
bool ringIsWhite(CDialog& d)
{
    const QImage client = test::clientOf(d.m_hWnd)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect ring = test::widgetOf(pictureOf(d))->geometry().adjusted(-1, -1, 1, 1);
    for (int x = ring.left(); x <= ring.right(); ++x)
        for (int y : {ring.top(), ring.bottom()})
            if (client.valid(x, y) && client.pixel(x, y) != kWhite)
                return false;
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x : {ring.left(), ring.right()})
            if (client.valid(x, y) && client.pixel(x, y) != kWhite)
                return false;
    return true;
}

// How a case's card comes on display.
enum class Route { AtStart, Command, Direct /* no entry has this card */ };

struct Placement {
    const char* what;
    Route route;
    WORD command;
    WORD card;
};

using CardPlacement = StandInDisplay;

TEST_F(CardPlacement, CardsAreCentredAtTheirOwnSizeOnWhite)
{
    const Placement cases[] = {
        {"the introduction, taller than the area", Route::AtStart, 0, 472},
        {"a small 1-bit card", Route::Command, 33001, 250},
        {"a small 24-bit card", Route::Command, 32885, 132},
        {"a card wider than the area", Route::Command, 33116, 335},
        {"a card wider and taller than the area", Route::Direct, 0, standin::kOversizeCard},
        {"a small card after the oversize one", Route::Command, 32872, 427},
    };
    CardShowingDlg dlg;
    runModal(dlg, [&](CDialog& d) {
        const QSize area = test::widgetOf(pictureOf(d))->size();
        std::cout << "picture area " << area.width() << "x" << area.height() << " px\n";
        for (const Placement& c : cases) {
            const std::string what = std::string(c.what) + ", card " + std::to_string(c.card);
            if (c.route == Route::Command)
                choose(d, c.command);
            else if (c.route == Route::Direct)
                dlg.ShowCard(c.card);
            const QImage card = expectedStandIn(c.card);
            ASSERT_FALSE(card.isNull()) << what;
            expectCentred(grabPicture(pictureOf(d)), card, what);
            EXPECT_TRUE(ringIsWhite(d)) << what << ": the ground around the picture area is not white";
        }
    });
}

TEST_F(CardPlacement, OneAnd24BitCardsLookTheSame)
{
    const auto entries = compiledMenuEntries();
    CardShowingDlg dlg;
    runModal(dlg, [&](CDialog& d) {
        for (const standin::DepthTwin& t : standin::kDepthTwins) {
            const std::string what = "card " + std::to_string(t.of) + " and its " + std::to_string(t.bits) +
                                     "-bit twin " + std::to_string(t.number);
            const auto entry = std::find_if(entries.begin(), entries.end(),
                                            [&](const MenuEntry& e) { return e.card == t.of; });
            ASSERT_NE(entry, entries.end()) << what;
            choose(d, entry->item.command);
            const QImage card = grabPicture(pictureOf(d));
            dlg.ShowCard(t.number);
            const QImage twin = grabPicture(pictureOf(d));
            EXPECT_EQ(readStandInNumber(card), t.of) << what;
            EXPECT_TRUE(card == twin) << what << " differ on screen";
        }
    });
}

}  // namespace
