#include "hand_glyphs.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace cardraster {
namespace {

[[noreturn]] void fail(int line, const std::string& what) {
    throw std::runtime_error("hand-made glyphs, line " + std::to_string(line) + ": " + what);
}

bool isPictureRow(const std::string& s) {
    return !s.empty() && s.find_first_not_of("#.") == std::string::npos;
}

// "face U+XXXX size weight left top", the picture's placement given as
// columns from the pen to its left edge and rows from the baseline up to
// its top edge, as FreeType gives them.
std::pair<HandGlyphKey, GlyphBitmap> header(const std::string& s, int line) {
    std::istringstream in(s);
    HandGlyphKey key;
    std::string code, weight;
    double size = 0;
    GlyphBitmap b;
    if (!(in >> key.face >> code >> size >> weight >> b.left >> b.top) || code.rfind("U+", 0) != 0)
        fail(line, "expected \"face U+code size regular|bold left top\"");
    std::string rest;
    if (in >> rest && rest[0] != '%') fail(line, "unexpected \"" + rest + "\"");
    key.code = static_cast<char32_t>(std::stoul(code.substr(2), nullptr, 16));
    key.pixelSize100 = pixelSize100(size);
    if (weight != "regular" && weight != "bold") fail(line, "weight must be regular or bold");
    key.bold = weight == "bold";
    return {key, b};
}

} // namespace

int pixelSize100(double pixels) { return static_cast<int>(std::lround(pixels * 100)); }

HandGlyphs HandGlyphs::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

HandGlyphs HandGlyphs::parse(const std::string& text) {
    HandGlyphs result;
    std::istringstream in(text);
    std::string s;
    int line = 0;
    GlyphBitmap* open = nullptr; // the picture whose rows are being read
    while (std::getline(in, s)) {
        ++line;
        if (isPictureRow(s)) {
            if (!open) fail(line, "picture row without a header");
            if (open->width != 0 && static_cast<int>(s.size()) != open->width) fail(line, "rows differ in width");
            open->width = static_cast<int>(s.size());
            ++open->height;
            for (char c : s) open->ink.push_back(c == '#');
            continue;
        }
        if (open && open->height == 0) fail(line, "header without a picture");
        open = nullptr;
        if (s.empty() || s[0] == '%') continue;
        auto [key, bitmap] = header(s, line);
        auto [it, fresh] = result.glyphs_.emplace(key, bitmap);
        if (!fresh) fail(line, "a second picture for the same face, character, size and weight");
        open = &it->second;
    }
    if (open && open->height == 0) fail(line, "header without a picture");
    return result;
}

std::vector<std::pair<HandGlyphKey, const GlyphBitmap*>> HandGlyphs::forFace(const std::string& face,
                                                                              int size100) const {
    std::vector<std::pair<HandGlyphKey, const GlyphBitmap*>> found;
    for (const auto& [key, bitmap] : glyphs_)
        if (key.face == face && key.pixelSize100 == size100) found.emplace_back(key, &bitmap);
    return found;
}

} // namespace cardraster
