/*
 * Interprets a DVI-style byte stream as a small machine and collects what it draws. ByteCursor
 * takes big-endian fields off the input, and Interpreter::run reads the preamble for the unit
 * scale, then hands one opcode at a time to step() until the postamble opcode. The registers hold
 * the current point in DVI units; glyphs, rules and line specials are converted to big points only
 * when they are stored in the last page of the Deck. Operands must be consumed exactly, since the
 * next byte is always taken as an opcode.
 */
#include "xdv_reader.h"

#include "units.h"

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace cardraster {
namespace {

// Names ending in a digit mostly mark the first or last opcode of a run, and step() derives the
// operand from the distance to the first: 149 is kW1 + 1, so it reads a two-byte operand.
enum Opcode : uint8_t {
    kSetChar127 = 127, kSet1 = 128, kSet4 = 131, kSetRule = 132, kPut1 = 133, kPut4 = 136,
    kPutRule = 137, kNop = 138, kBop = 139, kEop = 140, kPush = 141, kPop = 142,
    kRight1 = 143, kW0 = 147, kW1 = 148, kX0 = 152, kX1 = 153, kDown1 = 157,
    kY0 = 161, kY1 = 162, kZ0 = 166, kZ1 = 167, kFntNum0 = 171, kFntNum63 = 234,
    kFnt1 = 235, kFnt4 = 238, kXxx1 = 239, kXxx4 = 242, kFntDef1 = 243, kFntDef4 = 246,
    kPre = 247, kPost = 248, kNativeFontDef = 252, kGlyphs = 253, kTextAndGlyphs = 254,
};

// Flags of a native font definition.
constexpr uint16_t kFontColored = 0x0200;
constexpr uint16_t kFontExtend = 0x1000;
constexpr uint16_t kFontSlant = 0x2000;
constexpr uint16_t kFontEmbolden = 0x4000;

// Each read goes through need() before it touches the bytes, so a truncated file ends in an
// exception. The span is not owned and must outlive the cursor.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool atEnd() const { return pos_ >= bytes_.size(); }
    size_t position() const { return pos_; }

    uint32_t unsignedBytes(int n) {
        need(n);
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | bytes_[pos_++];
        return v;
    }
    int32_t signedBytes(int n) {
        uint32_t v = unsignedBytes(n);
        // Copies the sign bit into the unused upper bytes: the single byte 0xFF becomes
        // 0xFFFFFFFF, which is -1. Four-byte values already fill the word, and shifting by 32
        // would be undefined.
        if (n < 4 && (v & (1u << (8 * n - 1)))) v |= ~0u << (8 * n);
        return static_cast<int32_t>(v);
    }
    std::string text(size_t n) {
        need(n);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    void skip(size_t n) { need(n); pos_ += n; }

private:
    void need(size_t n) const {
        if (pos_ + n > bytes_.size()) throw std::runtime_error("XDV file ends early");
    }
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// The current point (h, v) and the spacing registers, w and x for horizontal moves, y and z for
// vertical ones, all in DVI units. Push and pop save all six together; the selected font is not
// among them.
struct Registers {
    int32_t h = 0, v = 0, w = 0, x = 0, y = 0, z = 0;
};

// Converts a number with its unit attached to big points: "210mm" gives 210 * 72 / 25.4, about
// 595.28. Whatever follows the number must match a unit exactly.
double parseLength(std::string_view text) {
    std::string s(text);
    size_t used = 0;
    double value = std::stod(s, &used);
    std::string unit = s.substr(used);
    if (unit == "bp") return value;
    if (unit == "pt") return value * 72.0 / 72.27;
    if (unit == "in") return value * 72.0;
    if (unit == "mm") return value * 72.0 / 25.4;
    if (unit == "cm") return value * 72.0 / 2.54;
    throw std::runtime_error("unknown unit in page size: " + s);
}

class Interpreter {
public:
    explicit Interpreter(std::span<const uint8_t> bytes) : in_(bytes) {}

    Deck run() {
        if (in_.unsignedBytes(1) != kPre) throw std::runtime_error("not a DVI/XDV file");
        in_.skip(1); // format id
        const double num = in_.unsignedBytes(4), den = in_.unsignedBytes(4), mag = in_.unsignedBytes(4);
        // num / den is the DVI unit in 1e-7 m and mag is in thousandths; an inch is 254000 of
        // those lengths and 72 bp. With TeX's usual 25400000 / 473628672 and mag 1000 this comes
        // to about 1.52e-5 bp, the same as kBpPerSp.
        bpPerUnit_ = num / den * mag / 1000.0 * 72.0 / 254000.0;
        in_.skip(in_.unsignedBytes(1));
        // Pages run up to the postamble; a file without one was cut short.
        for (;;) {
            const uint8_t op = static_cast<uint8_t>(in_.unsignedBytes(1));
            if (op == kPost) break;
            step(op);
        }
        // A member is not moved implicitly on return, so without std::move the whole deck would be
        // copied. It leaves deck_ emptied, so run() serves for one call.
        return std::move(deck_);
    }

private:
    // For positions only, since it adds the one-inch origin: h = 0 lies at 72 bp. Lengths such as
    // rule widths are multiplied by bpPerUnit_ alone.
    double xOf(int32_t h) const { return h * bpPerUnit_ + kOriginBp; }
    double yOf(int32_t v) const { return v * bpPerUnit_ + kOriginBp; }

    Page& page() {
        if (!inPage_) throw std::runtime_error("drawing outside a page");
        return deck_.pages.back();
    }

    void step(uint8_t op) {
        Registers& r = regs_;
        if (op <= kSetChar127 || (op >= kSet1 && op <= kSet4) || (op >= kPut1 && op <= kPut4))
            throw std::runtime_error("a non-native (TFM) font is in use; cards need OpenType/TrueType fonts");
        if (op >= kFntNum0 && op <= kFntNum63) { selectFont(op - kFntNum0); return; }
        switch (op) {
        case kSetRule: case kPutRule: {
            const int32_t a = in_.signedBytes(4), b = in_.signedBytes(4);
            // a is the height and b the width, measured from the bottom-left corner, so the top is
            // at v - a. A rule without positive extent draws nothing, yet kSetRule still advances
            // h by b below.
            if (a > 0 && b > 0)
                page().rules.push_back({xOf(r.h), yOf(r.v - a), b * bpPerUnit_, a * bpPerUnit_});
            if (op == kSetRule) r.h += b;
            return;
        }
        case kNop: return;
        case kBop:
            // Ten four-byte counters and the four-byte pointer to the previous page; the card
            // number comes from a special instead.
            in_.skip(44);
            deck_.pages.emplace_back();
            inPage_ = true;
            regs_ = {};
            stack_.clear();
            return;
        case kEop: inPage_ = false; return;
        case kPush: stack_.push_back(r); return;
        case kPop:
            if (stack_.empty()) throw std::runtime_error("pop without push");
            r = stack_.back();
            stack_.pop_back();
            return;
        case kW0: r.h += r.w; return;
        case kX0: r.h += r.x; return;
        case kY0: r.v += r.y; return;
        case kZ0: r.v += r.z; return;
        case kNativeFontDef: defineNativeFont(); return;
        case kGlyphs: placeGlyphs(false); return;
        case kTextAndGlyphs: placeGlyphs(true); return;
        default: break;
        }
        // The one-opcode forms kW0, kX0, kY0 and kZ0 have returned above, so only moves with
        // operands get here. The w, x, y and z forms store the new amount before moving, for the
        // short forms to repeat.
        if (op >= kRight1 && op < kW0) { r.h += in_.signedBytes(op - kRight1 + 1); return; }
        if (op >= kW1 && op < kX0) { r.w = in_.signedBytes(op - kW1 + 1); r.h += r.w; return; }
        if (op >= kX1 && op < kDown1) { r.x = in_.signedBytes(op - kX1 + 1); r.h += r.x; return; }
        if (op >= kDown1 && op < kY0) { r.v += in_.signedBytes(op - kDown1 + 1); return; }
        if (op >= kY1 && op < kZ0) { r.y = in_.signedBytes(op - kY1 + 1); r.v += r.y; return; }
        if (op >= kZ1 && op < kFntNum0) { r.z = in_.signedBytes(op - kZ1 + 1); r.v += r.z; return; }
        if (op >= kFnt1 && op <= kFnt4) { selectFont(in_.unsignedBytes(op - kFnt1 + 1)); return; }
        if (op >= kXxx1 && op <= kXxx4) { special(in_.text(in_.unsignedBytes(op - kXxx1 + 1))); return; }
        if (op >= kFntDef1 && op <= kFntDef4)
            throw std::runtime_error("a non-native (TFM) font is defined; cards need OpenType/TrueType fonts");
        throw std::runtime_error("unknown XDV opcode " + std::to_string(op) + " at byte " +
                                 std::to_string(in_.position() - 1));
    }

    void selectFont(uint32_t texNumber) {
        auto it = fontByTexNumber_.find(texNumber);
        if (it == fontByTexNumber_.end()) throw std::runtime_error("use of an undefined font");
        currentFont_ = it->second;
    }

    void defineNativeFont() {
        const uint32_t texNumber = in_.unsignedBytes(4);
        NativeFont font;
        font.sizeBp = in_.signedBytes(4) * bpPerUnit_;
        const uint16_t flags = static_cast<uint16_t>(in_.unsignedBytes(2));
        font.path = in_.text(in_.unsignedBytes(1));
        font.faceIndex = in_.unsignedBytes(4);
        // The optional fields follow in this fixed order, four bytes each and only if flagged. The
        // colour is dropped but must be skipped; the others are 16.16 fixed point, so 13107 means
        // about 0.2.
        if (flags & kFontColored) in_.skip(4);
        if (flags & kFontExtend) font.extend = in_.signedBytes(4) / 65536.0;
        if (flags & kFontSlant) font.slant = in_.signedBytes(4) / 65536.0;
        if (flags & kFontEmbolden) font.embolden = in_.signedBytes(4) / 65536.0;
        // The same font is defined again in the postamble; keep one entry.
        if (fontByTexNumber_.contains(texNumber)) return;
        fontByTexNumber_[texNumber] = static_cast<int>(deck_.fonts.size());
        deck_.fonts.push_back(std::move(font));
    }

    void placeGlyphs(bool withText) {
        if (withText) in_.skip(2 * in_.unsignedBytes(2));
        const int32_t width = in_.signedBytes(4);
        const uint32_t count = in_.unsignedBytes(2);
        // All offset pairs come before the glyph numbers, so they are kept until the second loop.
        // Each offset counts from the point where the run starts, which is why h moves by the
        // whole width only at the end.
        std::vector<std::array<int32_t, 2>> offsets(count);
        for (auto& o : offsets) { o[0] = in_.signedBytes(4); o[1] = in_.signedBytes(4); }
        if (currentFont_ < 0) throw std::runtime_error("glyphs before any font");
        Page& p = page();
        for (const auto& o : offsets) {
            const auto glyph = static_cast<uint16_t>(in_.unsignedBytes(2));
            p.glyphs.push_back({currentFont_, glyph, xOf(regs_.h + o[0]), yOf(regs_.v + o[1])});
        }
        regs_.h += width;
    }

    // Specials with an unrecognized head are ignored. Recognized ones write to the current page,
    // so they throw if they come outside one.
    void special(const std::string& text) {
        std::istringstream words(text);
        std::string head;
        words >> head;
        if (head == "pdf:pagesize") {
            std::string key, value;
            // Reads key and value in pairs; other keys are passed over with their value, and a
            // dimension that is not given keeps its old value.
            while (words >> key >> value) {
                if (key == "width") page().widthBp = parseLength(value);
                else if (key == "height") page().heightBp = parseLength(value);
            }
        } else if (head == "quilane:card") {
            if (!(words >> page().card)) throw std::runtime_error("bad card special: " + text);
        } else if (head == "quilane:bleed") {
            page().mayBleed = true;
        } else if (head == "quilane:line") {
            // Offsets in bp from the current point, y pointing down.
            double x1, y1, x2, y2;
            if (!(words >> x1 >> y1 >> x2 >> y2)) throw std::runtime_error("bad line special: " + text);
            // The offsets are in bp already, so they are added after the conversion and not scaled
            // by bpPerUnit_.
            const double x = xOf(regs_.h), y = yOf(regs_.v);
            page().lines.push_back({x + x1, y + y1, x + x2, y + y2});
        }
    }

    ByteCursor in_;
    Deck deck_;
    double bpPerUnit_ = 0;
    bool inPage_ = false;
    Registers regs_;
    std::vector<Registers> stack_;
    // Maps TeX's font numbers, which may have gaps, to indices into deck_.fonts, the form that
    // PlacedGlyph stores.
    std::map<uint32_t, int> fontByTexNumber_;
    // -1 until the first font is selected; placeGlyphs refuses to run before that.
    int currentFont_ = -1;
};

} // namespace

// The bytes are needed only during the call, as the returned deck holds its own copies.
Deck readXdv(std::span<const uint8_t> bytes) { return Interpreter(bytes).run(); }

Deck readXdvFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return readXdv(bytes);
}

} // namespace cardraster
