#include "deck_writer.h"

#include "bmp_writer.h"
#include "item_names.h"
#include "page_rasterizer.h"
#include "touching_ink.h"

#include <cmath>

namespace cardraster {
namespace {

// Why the page cannot become its card's picture, or "" when it can.
std::string pageProblem(const Page& page, const std::map<int, CardRow>& table, int scale) {
    if (page.card == 0) return "a page carries no card number";
    auto it = table.find(page.card);
    if (it == table.end()) return "not in the card table";
    // Page sizes pass through TeX's points, so allow a hair of round-off.
    if (std::abs(page.widthBp - it->second.width * scale) > 0.01 * scale ||
        std::abs(page.heightBp - it->second.height * scale) > 0.01 * scale)
        return "page size differs from the card table";
    return "";
}

} // namespace

DeckResult writeCardPictures(const Deck& deck, const std::map<int, CardRow>& table, const std::string& outputDir,
                             GlyphRenderer& glyphs, int scale) {
    DeckResult result;
    ItemNames names(deck.fonts);
    for (const Page& page : deck.pages) {
        std::string problem = pageProblem(page, table, scale);
        if (problem.empty() && !result.typeset.insert(page.card).second) problem = "typeset twice";
        if (problem.empty()) {
            const CardRow& row = table.at(page.card);
            const DrawnPage drawn = drawPage(page, row.width * scale, row.height * scale, glyphs, scale);
            const Canvas& canvas = drawn.canvas;
            if (canvas.clipped() && !page.mayBleed) {
                problem = "ink runs off the page";
            } else {
                // The table's depths are the pictures' at their own size;
                // the larger pictures are all one bit.
                const BmpFormat format = scale == 1 ? BmpFormat{row.bitsPerPixel, static_cast<uint32_t>(row.coloursUsed)}
                                                    : BmpFormat{1, 0};
                writeFile(outputDir + "/" + std::to_string(page.card) + ".bmp", encodeBmp(canvas, format));
                for (const InkTouch& t : touchingInk(page, drawn, deck.fonts, glyphs, scale))
                    result.touchingInk[page.card].push_back(names.touch(page, t));
            }
        }
        if (!problem.empty()) result.refused.push_back({page.card, problem});
    }
    return result;
}

} // namespace cardraster
