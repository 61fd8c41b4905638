/*
 * Decodes an extended dialog template front to back: fixed header, menu, class, title, an optional
 * font block, then the controls. A single reader carries the position through all of it, so each
 * field must be read in its stored order and size, used or not. A template cut short anywhere
 * yields nothing rather than a partial dialog.
 */
#include "platform/resources/dialog_template.h"

#include "platform/resources/byte_reader.h"

namespace fw::res {

namespace {

// DS_SETFONT; DS_SHELLFONT includes it.
constexpr std::uint32_t kStyleSetFont = 0x40;

// Expects the reader on the item's aligned start and leaves it just after the creation data, with
// the padding before the next item still unread.
std::optional<DialogItem> readItem(ByteReader& reader)
{
    DialogItem item;
    const auto helpId = reader.u32();
    const auto exStyle = reader.u32();
    const auto style = reader.u32();
    const auto x = reader.i16();
    const auto y = reader.i16();
    const auto cx = reader.i16();
    const auto cy = reader.i16();
    const auto id = reader.u32();
    // One check after all the reads is enough: a failed read leaves the position alone, so a
    // shorter field after it may still succeed, but the missing one rejects the item.
    if (!helpId || !exStyle || !style || !x || !y || !cx || !cy || !id)
        return std::nullopt;
    auto windowClass = reader.szOrOrd();
    if (!windowClass)
        return std::nullopt;
    auto text = reader.szOrOrd();
    if (!text)
        return std::nullopt;
    const auto extraCount = reader.u16();
    if (!extraCount)
        return std::nullopt;
    const auto creationData = reader.bytes(*extraCount);
    if (!creationData)
        return std::nullopt;

    item.helpId = *helpId;
    item.exStyle = *exStyle;
    item.style = *style;
    item.x = *x;
    item.y = *y;
    item.cx = *cx;
    item.cy = *cy;
    item.id = *id;
    item.windowClass = std::move(*windowClass);
    item.text = std::move(*text);
    // Copied, because the span points into the caller's data, which the template may outlive.
    item.creationData.assign(creationData->begin(), creationData->end());
    return item;
}

} // namespace

std::optional<DialogTemplate> parseDialogTemplate(std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    const auto version = reader.u16();
    const auto signature = reader.u16();
    if (!version || !signature || *version != 1 || *signature != 0xFFFF)
        return std::nullopt;

    DialogTemplate dialog;
    const auto helpId = reader.u32();
    const auto exStyle = reader.u32();
    const auto style = reader.u32();
    const auto itemCount = reader.u16();
    const auto x = reader.i16();
    const auto y = reader.i16();
    const auto cx = reader.i16();
    const auto cy = reader.i16();
    if (!helpId || !exStyle || !style || !itemCount || !x || !y || !cx || !cy)
        return std::nullopt;
    dialog.helpId = *helpId;
    dialog.exStyle = *exStyle;
    dialog.style = *style;
    dialog.x = *x;
    dialog.y = *y;
    dialog.cx = *cx;
    dialog.cy = *cy;

    auto menu = reader.szOrOrd();
    if (!menu)
        return std::nullopt;
    auto windowClass = reader.szOrOrd();
    if (!windowClass)
        return std::nullopt;
    // Unlike the menu and the class, the title has no ordinal form and is read as plain text.
    auto title = reader.utf16z();
    if (!title)
        return std::nullopt;
    dialog.menu = std::move(*menu);
    dialog.windowClass = std::move(*windowClass);
    dialog.title = std::move(*title);

    // The font block exists only when this style bit is set. Reading it without the bit would
    // swallow the start of the first item.
    if (dialog.style & kStyleSetFont) {
        const auto pointSize = reader.u16();
        const auto weight = reader.u16();
        const auto italic = reader.u8();
        const auto charset = reader.u8();
        if (!pointSize || !weight || !italic || !charset)
            return std::nullopt;
        auto typeface = reader.utf16z();
        if (!typeface)
            return std::nullopt;
        dialog.hasFont = true;
        dialog.pointSize = *pointSize;
        dialog.weight = *weight;
        dialog.italic = *italic;
        dialog.charset = *charset;
        dialog.typeface = std::move(*typeface);
    }

    // No reserve(itemCount): the count is untrusted, the data bounds the loop.
    for (std::uint16_t i = 0; i < *itemCount; ++i) {
        // Each item starts on a 4-byte boundary counted from the start of the template: after text
        // ending at offset 70 the next item begins at 72. Bytes after the last item are ignored.
        if (!reader.align(4))
            return std::nullopt;
        auto item = readItem(reader);
        if (!item)
            return std::nullopt;
        dialog.items.push_back(std::move(*item));
    }
    return dialog;
}

} // namespace fw::res
