// Reads a screenshot the way the desktop test needs it:
//   locate SHOT CARD W H         where the W×H picture area showing CARD is: prints "X Y"
//   shows  SHOT X Y W H CARD|blank [OUT]
//                                whether that area shows CARD (or nothing); on a
//                                mismatch writes OUT-seen.png and OUT-expected.png
//   ink    SHOT X Y W H AXIS GAP  the dark marks in a region, grouped along AXIS (x or y)
//                                where they lie less than GAP pixels apart: one
//                                "left top right bottom" line per group, in screen pixels
// A card's place in the area: area / 2 - card / 2, as the system's static
// control and ours put it.
// Exit status 0 on success, 1 when the picture is not there, 2 on bad input.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "screen_picture: %s\n", message.c_str());
    std::exit(2);
}

QImage load(const char* path)
{
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull())
        fail(std::string("cannot read ") + path);
    return image.convertToFormat(QImage::Format_RGB32);
}

int number(const char* text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0')
        fail(std::string("not a number: ") + text);
    return static_cast<int>(value);
}

bool dark(QRgb pixel) { return qGray(pixel) < 128; }

// What the area looks like with the card centred at its own size on white:
// a larger card loses equal strips (the odd pixel at the near side, as the
// system's static control has it).
QImage expectedArea(const char* card, int width, int height)
{
    QImage area(width, height, QImage::Format_RGB32);
    area.fill(Qt::white);
    if (std::string(card) != "blank") {
        const QImage picture = load(card);
        QPainter painter(&area);
        painter.drawImage(QPoint(width / 2 - picture.width() / 2, height / 2 - picture.height() / 2), picture);
    }
    return area;
}

// Pixels that differ between the expected area and the screen at (x, y);
// stops early once more than `limit` are found.
long differences(const QImage& shot, int x, int y, const QImage& expected, long limit)
{
    if (x < 0 || y < 0 || x + expected.width() > shot.width() || y + expected.height() > shot.height())
        return limit + 1;
    long count = 0;
    for (int row = 0; row < expected.height(); ++row) {
        const auto* seen = reinterpret_cast<const QRgb*>(shot.constScanLine(y + row)) + x;
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(row));
        for (int col = 0; col < expected.width(); ++col)
            if ((seen[col] & 0xFFFFFF) != (want[col] & 0xFFFFFF) && ++count > limit)
                return count;
    }
    return count;
}

int locate(const QImage& shot, const QImage& expected)
{
    // One white and then every dark pixel of the area: white ground and dark
    // background alike are rejected after a pixel or two.
    std::vector<QPoint> telling;
    for (int row = 0; row < expected.height(); ++row)
        for (int col = 0; col < expected.width(); ++col)
            if (dark(expected.pixel(col, row)))
                telling.emplace_back(col, row);
    if (telling.empty())
        fail("the card has no ink to look for");
    telling.insert(telling.begin() + 1, QPoint(0, 0));
    for (int y = 0; y + expected.height() <= shot.height(); ++y) {
        for (int x = 0; x + expected.width() <= shot.width(); ++x) {
            const bool telltalesMatch = std::all_of(telling.begin(), telling.end(), [&](QPoint p) {
                return shot.pixel(x + p.x(), y + p.y()) == expected.pixel(p);
            });
            if (telltalesMatch && differences(shot, x, y, expected, 0) == 0) {
                std::printf("%d %d\n", x, y);
                return 0;
            }
        }
    }
    return 1;
}

int shows(const QImage& shot, int x, int y, const QImage& expected, const char* out)
{
    const long total = static_cast<long>(expected.width()) * expected.height();
    const long wrong = differences(shot, x, y, expected, total);
    if (wrong == 0)
        return 0;
    std::printf("%ld of %ld pixels differ\n", std::min(wrong, total), total);
    if (out) {
        shot.copy(x, y, expected.width(), expected.height()).save(QString::fromLocal8Bit(out) + "-seen.png");
        expected.save(QString::fromLocal8Bit(out) + "-expected.png");
    }
    return 1;
}

int inkGroups(const QImage& shot, QRect region, bool alongX, int gap)
{
    region &= shot.rect();
    struct Group { int first, last, low, high; };
    std::vector<Group> groups;
    const int lines = alongX ? region.width() : region.height();
    const int across = alongX ? region.height() : region.width();
    for (int i = 0; i < lines; ++i) {
        int low = -1, high = -1;
        for (int j = 0; j < across; ++j) {
            const int px = region.left() + (alongX ? i : j);
            const int py = region.top() + (alongX ? j : i);
            if (dark(shot.pixel(px, py))) {
                if (low < 0)
                    low = j;
                high = j;
            }
        }
        if (low < 0)
            continue;
        if (!groups.empty() && i - groups.back().last < gap) {
            Group& g = groups.back();
            g.last = i;
            g.low = std::min(g.low, low);
            g.high = std::max(g.high, high);
        } else {
            groups.push_back({i, i, low, high});
        }
    }
    for (const Group& g : groups) {
        const int along0 = (alongX ? region.left() : region.top()) + g.first;
        const int along1 = (alongX ? region.left() : region.top()) + g.last;
        const int across0 = (alongX ? region.top() : region.left()) + g.low;
        const int across1 = (alongX ? region.top() : region.left()) + g.high;
        if (alongX)
            std::printf("%d %d %d %d\n", along0, across0, along1, across1);
        else
            std::printf("%d %d %d %d\n", across0, along0, across1, along1);
    }
    return groups.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "locate" && argc == 6) {
        return locate(load(argv[2]), expectedArea(argv[3], number(argv[4]), number(argv[5])));
    }
    if (command == "shows" && (argc == 8 || argc == 9)) {
        return shows(load(argv[2]), number(argv[3]), number(argv[4]),
                     expectedArea(argv[7], number(argv[5]), number(argv[6])), argc == 9 ? argv[8] : nullptr);
    }
    if (command == "ink" && argc == 9) {
        const std::string axis = argv[7];
        if (axis != "x" && axis != "y")
            fail("the axis is x or y");
        return inkGroups(load(argv[2]), QRect(number(argv[3]), number(argv[4]), number(argv[5]), number(argv[6])),
                         axis == "x", number(argv[8]));
    }
    fail("usage: locate SHOT CARD W H | shows SHOT X Y W H CARD|blank [OUT] | ink SHOT X Y W H x|y GAP");
}
