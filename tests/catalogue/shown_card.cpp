#include "shown_card.h"

#include <QWidget>

#include "support/test_access.h"
#include "standin_card.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

}  // namespace

QImage grabPicture(fw::HWND picture)
{
    return fw::test::widgetOf(picture)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::optional<int> readStandInNumber(const QImage& shot)
{
    using namespace standin;
    const int y = shot.height() / 2;
    auto ink = [&](int x) { return x >= 0 && x < shot.width() && shot.pixel(x, y) == 0xFF000000; };
    // A code needs white just before and after it, and every cell opens
    // with black and closes with white, so a misaligned start cannot pass.
    for (int left = 0; left + kCodeWidth <= shot.width(); ++left) {
        if (ink(left - 1) || ink(left + kCodeWidth))
            continue;
        int value = 0;
        bool whole = true;
        for (int cell = left; whole && cell < left + kCodeWidth; cell += kCellWidth) {
            whole = ink(cell) && !ink(cell + 3) && ink(cell + 1) == ink(cell + 2);
            value = value << 1 | (ink(cell + 1) ? 1 : 0);
        }
        if (whole)
            return value;
    }
    return std::nullopt;
}

bool isAllWhite(const QImage& shot)
{
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != kWhite)
                return false;
    return true;
}
