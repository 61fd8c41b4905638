// Whether the fonts the main window resolves draw its Chinese text: the
// template's font (the label) and the menu font (the menu bar), each
// character drawn on its own must show ink and differ from a character no
// font has, which shows as the missing-glyph box.
//
//   chinese_text.exe   (prints each character drawn as a box or blank,
//                       then "N passed, N failed")
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kMainTemplate = 102, kLink = 470;
constexpr wchar_t kNoGlyph = 0xE000;  // private use: in no font

// The character drawn black on white, as bytes of a 1-bit picture.
std::vector<BYTE> drawn(HFONT font, wchar_t c)
{
    constexpr int kSize = 64;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP picture = CreateBitmap(kSize, kSize, 1, 1, nullptr);
    HGDIOBJ oldPicture = SelectObject(dc, picture);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all = {0, 0, kSize, kSize};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, &c, 1, &all, DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldPicture);
    std::vector<BYTE> bytes(kSize * kSize / 8);
    GetBitmapBits(picture, static_cast<LONG>(bytes.size()), bytes.data());
    DeleteObject(picture);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bytes;
}

bool blank(const std::vector<BYTE>& bytes)
{
    for (BYTE b : bytes)
        if (b != 0xFF)
            return false;
    return true;
}

int passed = 0, failed = 0;

void checkText(HFONT font, const std::wstring& text, const char* where)
{
    const auto box = drawn(font, kNoGlyph);
    for (wchar_t c : text) {
        if (c < 0x2E80)  // only the CJK characters
            continue;
        const auto glyph = drawn(font, c);
        if (!blank(glyph) && glyph != box) {
            ++passed;
            continue;
        }
        ++failed;
        std::printf("FAIL: %s: U+%04X is drawn %s\n", where, unsigned(c), blank(glyph) ? "blank" : "as a box");
    }
}

INT_PTR CALLBACK quietDialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

int wmain()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND dialog = CreateDialogParamW(instance, MAKEINTRESOURCEW(kMainTemplate), nullptr, quietDialog, 0);
    if (!dialog) {
        std::puts("FAIL: the main template makes no window");
        return 1;
    }
    HFONT dialogFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    wchar_t label[64] = {};
    GetDlgItemTextW(dialog, kLink, label, static_cast<int>(std::size(label)));
    checkText(dialogFont, label, "label in the template's font");

    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT menuFont = CreateFontIndirectW(&metrics.lfMenuFont);
    HMENU menu = GetMenu(dialog);
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, i, text, static_cast<int>(std::size(text)), MF_BYPOSITION);
        checkText(menuFont, text, "menu bar in the menu font");
    }
    DeleteObject(menuFont);
    DestroyWindow(dialog);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}
