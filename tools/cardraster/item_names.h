// Names a page's marks for messages: a glyph by its character, its name in
// the font, the font and size; a rule or a sketch line by where it is.
#pragma once

#include "page.h"
#include "page_rasterizer.h"
#include "touching_ink.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cardraster {

class ItemNames {
public:
    explicit ItemNames(const std::vector<NativeFont>& fonts);
    ~ItemNames();
    ItemNames(const ItemNames&) = delete;
    ItemNames& operator=(const ItemNames&) = delete;

    // Positions in the page's pixels; sizes of type in the card's own.
    std::string name(const Page& page, PageItem item);
    // The two marks, the pixel and the white the design has between them.
    std::string touch(const Page& page, const InkTouch& touch);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace cardraster
