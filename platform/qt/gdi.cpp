// Bitmaps, brushes, icons and cursors from the Qt side.
#include <QGuiApplication>
#include <QPainter>

#include <map>
#include <tuple>

#include "platform/qt/backend.h"
#include "platform/resources/dib.h"
#include "platform/resources/icon_group.h"
#include "platform/resources/icon_image.h"
#include "platform/resources/resource_index.h"
#include "platform/gdi_objects.h"

namespace fw {

namespace {

constexpr int kStandardIconSize = 32;

// Bitmap N's picture at twice the resolution, for 200% screens, is bitmap
// N + 10000 (the card deck's cards2x.rc).
constexpr int kTwiceTheResolutionIdOffset = 10000;

std::optional<WORD> resourceId(const void* name)
{
    if (!IS_INTRESOURCE(name))
        return std::nullopt;  // only integer identifiers name our resources
    return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
}

std::optional<QImage> decodeBitmap(Module& module, WORD id)
{
    auto data = module.find(res::kTypeBitmap, id);
    if (!data)
        return std::nullopt;
    auto image = res::decodePackedDib(*data);
    if (!image)
        return std::nullopt;
    // Bitmaps are opaque: the pixels go straight into the screen format.
    return imageFromResource(std::move(*image), QImage::Format_RGB32);
}

std::optional<QImage> decodeIcon(std::span<const std::uint8_t> data, res::CursorImage* cursorOut)
{
    if (cursorOut) {
        auto cursor = res::decodeCursorImage(data);
        if (!cursor)
            return std::nullopt;
        *cursorOut = *cursor;
        return imageFromResource(std::move(cursor->image));
    }
    auto icon = res::decodeIconImage(data);
    if (!icon)
        return std::nullopt;
    if (icon->isPng) {
        QImage img = QImage::fromData(icon->png.data(), static_cast<int>(icon->png.size()), "PNG");
        if (img.isNull())
            return std::nullopt;
        return img.convertToFormat(QImage::Format_ARGB32);
    }
    return imageFromResource(std::move(icon->image));
}

// Loads icon or cursor group `id` once; later loads share the same object.
Icon* loadIconGroup(HINSTANCE hInstance, const void* name, bool isCursor)
{
    Module* module = moduleOf(hInstance);
    auto id = resourceId(name);
    if (!module || !id)
        return nullptr;
    static std::map<std::tuple<Module*, bool, WORD>, std::unique_ptr<Icon>> cache;
    const auto key = std::make_tuple(module, isCursor, *id);
    if (auto it = cache.find(key); it != cache.end())
        return it->second.get();

    auto groupData = module->find(isCursor ? res::kTypeGroupCursor : res::kTypeGroupIcon, *id);
    if (!groupData)
        return nullptr;
    auto entries = isCursor ? res::parseCursorGroup(*groupData) : res::parseIconGroup(*groupData);
    if (!entries || entries->empty())
        return nullptr;

    auto icon = std::make_unique<Icon>();
    icon->isCursor = isCursor;
    // Like the system, only the image that fits the standard size best is
    // loaded, and window decorations get it at that size: a large image
    // would cost a copy and a trip to the display at every start.
    // A screen of more than one device pixel per pixel gets the image that
    // fits its own size instead, drawn at that many device pixels.
    const qreal ratio = isCursor || !qGuiApp ? 1.0 : qGuiApp->devicePixelRatio();
    const int densePixels = qRound(kStandardIconSize * ratio);
    const auto best = res::bestEntry(*entries, ratio > 1 ? densePixels : kStandardIconSize);
    auto data = best ? module->find(isCursor ? res::kTypeCursor : res::kTypeIcon, best->id) : std::nullopt;
    res::CursorImage cursor;
    auto image = data ? decodeIcon(*data, isCursor ? &cursor : nullptr) : std::nullopt;
    if (!image)
        return nullptr;
    if (isCursor) {
        icon->image = *image;
        icon->cursor = QCursor(QPixmap::fromImage(*image), cursor.hotX, cursor.hotY);
    } else {
        // Scaled once to the standard size at which icons are drawn.
        icon->image = image->scaled(kStandardIconSize, kStandardIconSize, Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
        icon->qicon = QIcon(QPixmap::fromImage(icon->image));
        if (ratio > 1) {
            icon->dense = image->scaled(densePixels, densePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            icon->dense.setDevicePixelRatio(ratio);
            icon->qicon.addPixmap(QPixmap::fromImage(icon->dense));
        }
    }
    if (icon->image.isNull())
        return nullptr;
    Icon* result = icon.get();
    cache.emplace(key, std::move(icon));
    return result;
}

}  // namespace

HBITMAP LoadBitmapA(HINSTANCE hInstance, LPCSTR name)
{
    Module* module = moduleOf(hInstance);
    auto id = resourceId(name);
    if (!module || !id)
        return nullptr;
    auto image = decodeBitmap(*module, *id);
    if (!image)
        return nullptr;
    auto* bitmap = new QtBitmap(std::move(*image), module, *id);
    adoptGdiObject(bitmap);
    return bitmap;
}

const QImage& imageAtTwiceTheResolution(QtBitmap& bitmap)
{
    if (!bitmap.twice) {
        const int id = bitmap.id + kTwiceTheResolutionIdOffset;
        auto image = id <= 0xFFFF ? decodeBitmap(*bitmap.module, static_cast<WORD>(id)) : std::nullopt;
        // A picture of another shape is not this one at twice the resolution.
        if (!image || image->size() != bitmap.image.size() * 2)
            image = QImage();
        bitmap.twice = std::move(*image);
    }
    return *bitmap.twice;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    auto* brush = new QtBrush(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    adoptGdiObject(brush);
    return brush;
}

HICON LoadIconW(HINSTANCE hInstance, LPCWSTR name) { return loadIconGroup(hInstance, name, false); }
HCURSOR LoadCursorW(HINSTANCE hInstance, LPCWSTR name) { return loadIconGroup(hInstance, name, true); }

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON:
        return kStandardIconSize;
    default:
        return 0;
    }
}

BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon)
{
    QPainter* painter = painterOf(hDC);
    if (!painter || !hIcon)
        return FALSE;
    // Icons hold their image at the standard size already, and on a dense
    // screen one for its device pixels, which it is drawn 1:1 in.
    const bool dense = !hIcon->dense.isNull() &&
                       hIcon->dense.devicePixelRatio() == painter->device()->devicePixelRatio();
    painter->drawImage(x, y, dense ? hIcon->dense : hIcon->image);
    return TRUE;
}

QImage imageFromResource(res::Image image, QImage::Format format)
{
    // The QImage takes the pixels over instead of copying them: a card is a
    // few hundred kilobytes, and each fresh buffer costs page faults.
    auto* pixels = new std::vector<std::uint32_t>(std::move(image.argb));
    return QImage(
        reinterpret_cast<uchar*>(pixels->data()), image.width, image.height,
        static_cast<qsizetype>(image.width) * static_cast<qsizetype>(sizeof(std::uint32_t)), format,
        [](void* owned) { delete static_cast<std::vector<std::uint32_t>*>(owned); }, pixels);
}

}  // namespace fw
