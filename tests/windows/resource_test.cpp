// Loads a Windows executable as a resource module and checks, through the
// system's own resource functions, that it carries the program's resources:
// the topic menu as transcribed, the dialog templates, the strings, the
// main window's keys, the icon, the cursor, the version record and every
// listed card.
//
//   quilane_res_test.exe PROGRAM.exe
//
// Prints each failed check and closes with "N passed, N failed".
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "expected_resources.h"

namespace {

constexpr WORD kChineseSimplified = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
constexpr int kAboutTemplate = 100, kMainTemplate = 102, kSearchTemplate = 103;
constexpr int kAboutString = 101, kIntroductionString = 102;
constexpr int kIcon = 128, kAccelerators = 128, kTopicMenu = 129, kLinkCursor = 470;

int passed = 0, failed = 0;

void check(bool ok, const std::wstring& what)
{
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    std::wstring line = L"FAIL: " + what + L"\n";
    // The console may not speak the labels' code page; UTF-8 reaches a log intact.
    char buffer[4096];
    const int n = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, buffer, sizeof buffer, nullptr, nullptr);
    if (n > 0)
        std::fputs(buffer, stdout);
}

template <typename T>
void checkEqual(const T& actual, const T& expected, const std::wstring& what)
{
    check(actual == expected, what + L": is " + std::to_wstring(actual) + L", expected " + std::to_wstring(expected));
}

void checkText(const std::wstring& actual, const std::wstring& expected, const std::wstring& what)
{
    check(actual == expected, what + L": is \"" + actual + L"\", expected \"" + expected + L"\"");
}

// The raw bytes of a resource in Chinese (PRC), or none.
std::vector<BYTE> chineseResource(HMODULE module, LPCWSTR type, int id)
{
    HRSRC found = FindResourceExW(module, type, MAKEINTRESOURCEW(id), kChineseSimplified);
    if (!found)
        return {};
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    return data ? std::vector<BYTE>(data, data + SizeofResource(module, found)) : std::vector<BYTE>{};
}

// --- Menu ---------------------------------------------------------------

struct MenuItem {
    int depth;
    bool popup;
    bool last;  // last item of its level
    UINT type, state, command;
    std::wstring label;
};

void walkMenu(HMENU menu, int depth, std::vector<MenuItem>& out)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t label[256] = {};
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = label;
        info.cch = static_cast<UINT>(std::size(label));
        if (!GetMenuItemInfoW(menu, i, TRUE, &info)) {
            check(false, L"menu item " + std::to_wstring(i) + L" at depth " + std::to_wstring(depth) + L" unreadable");
            continue;
        }
        out.push_back({depth, info.hSubMenu != nullptr, i == count - 1, info.fType, info.fState,
                       info.hSubMenu ? 0u : info.wID, label});
        if (info.hSubMenu)
            walkMenu(info.hSubMenu, depth + 1, out);
    }
}

void checkTopicMenu(HMODULE module)
{
    check(!chineseResource(module, RT_MENU, kTopicMenu).empty(), L"menu 129 in Chinese (PRC)");
    HMENU menu = LoadMenuW(module, MAKEINTRESOURCEW(kTopicMenu));
    check(menu != nullptr, L"LoadMenu 129");
    if (!menu)
        return;
    std::vector<MenuItem> items;
    walkMenu(menu, 1, items);
    DestroyMenu(menu);

    checkEqual(items.size(), std::size(kExpectedMenu), L"menu items");
    const std::size_t rows = std::min(items.size(), std::size(kExpectedMenu));
    for (std::size_t i = 0; i < rows; ++i) {
        const MenuItem& m = items[i];
        const ExpectedMenuItem& e = kExpectedMenu[i];
        const std::wstring at = L"menu row " + std::to_wstring(i + 1) + L" (" + e.label + L")";
        checkEqual(m.depth, e.depth, at + L" depth");
        checkEqual(m.popup, (e.flags & MF_POPUP) != 0, at + L" is a popup");
        checkEqual(m.popup, e.popup, at + L" kind");
        checkEqual(m.last, (e.flags & MF_END) != 0, at + L" ends its level");
        // Any other template flag would show as a type or state bit.
        checkEqual(m.type | m.state, e.flags & ~UINT(MF_POPUP | MF_END), at + L" type and state");
        checkEqual(m.command, e.command, at + L" command");
        checkText(m.label, e.label, at + L" label");
    }
}

// --- Dialog templates ------------------------------------------------------

// Reads an extended dialog template field by field.
class TemplateReader {
public:
    explicit TemplateReader(const std::vector<BYTE>& bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }

    WORD word()
    {
        if (at_ + 2 > bytes_.size()) {
            ok_ = false;
            return 0;
        }
        WORD w;
        std::memcpy(&w, &bytes_[at_], 2);
        at_ += 2;
        return w;
    }
    DWORD dword() { return word() | DWORD(word()) << 16; }
    short coordinate() { return static_cast<short>(word()); }
    BYTE byte()
    {
        if (at_ + 1 > bytes_.size()) {
            ok_ = false;
            return 0;
        }
        return bytes_[at_++];
    }
    std::wstring text()
    {
        std::wstring s;
        for (WORD c = word(); ok_ && c != 0; c = word())
            s += static_cast<wchar_t>(c);
        return s;
    }
    // A name or ordinal field: 0xFFFF and a number become "#number".
    std::wstring nameOrOrdinal()
    {
        if (at_ + 2 <= bytes_.size() && bytes_[at_] == 0xFF && bytes_[at_ + 1] == 0xFF) {
            word();
            return L"#" + std::to_wstring(word());
        }
        return text();
    }
    void alignToDword() { at_ = (at_ + 3) & ~std::size_t(3); }

private:
    const std::vector<BYTE>& bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

struct ExpectedControl {
    DWORD id, style, exStyle;
    short x, y, cx, cy;
    const wchar_t* windowClass;
    const wchar_t* text;
};

struct ExpectedTemplate {
    int number;
    DWORD style, exStyle;
    short x, y, cx, cy;
    const wchar_t* menu;
    const wchar_t* title;
    WORD pointSize, weight;
    BYTE italic, charset;
    const wchar_t* typeface;
    std::vector<ExpectedControl> controls;
};

void checkTemplate(HMODULE module, const ExpectedTemplate& e)
{
    const std::wstring name = L"dialog " + std::to_wstring(e.number);
    const auto bytes = chineseResource(module, RT_DIALOG, e.number);
    check(!bytes.empty(), name + L" in Chinese (PRC)");
    if (bytes.empty())
        return;
    TemplateReader r(bytes);
    checkEqual(r.word(), WORD(1), name + L" version");
    checkEqual(r.word(), WORD(0xFFFF), name + L" extended signature");
    checkEqual(r.dword(), DWORD(0), name + L" help id");
    checkEqual(r.dword(), e.exStyle, name + L" extended style");
    checkEqual(r.dword(), e.style, name + L" style");
    const WORD items = r.word();
    checkEqual(items, static_cast<WORD>(e.controls.size()), name + L" controls");
    const short x = r.coordinate(), y = r.coordinate(), cx = r.coordinate(), cy = r.coordinate();
    check(x == e.x && y == e.y && cx == e.cx && cy == e.cy,
          name + L" rectangle (" + std::to_wstring(x) + L", " + std::to_wstring(y) + L", " + std::to_wstring(cx) +
              L", " + std::to_wstring(cy) + L")");
    checkText(r.nameOrOrdinal(), e.menu, name + L" menu");
    checkText(r.nameOrOrdinal(), L"", name + L" window class");
    checkText(r.text(), e.title, name + L" title");
    checkEqual(r.word(), e.pointSize, name + L" point size");
    checkEqual(r.word(), e.weight, name + L" weight");
    checkEqual(r.byte(), e.italic, name + L" italic");
    checkEqual(r.byte(), e.charset, name + L" character set");
    checkText(r.text(), e.typeface, name + L" typeface");

    for (std::size_t i = 0; i < e.controls.size() && i < items && r.ok(); ++i) {
        const ExpectedControl& c = e.controls[i];
        const std::wstring at = name + L" control " + std::to_wstring(i + 1);
        r.alignToDword();
        checkEqual(r.dword(), DWORD(0), at + L" help id");
        checkEqual(r.dword(), c.exStyle, at + L" extended style");
        checkEqual(r.dword(), c.style, at + L" style");
        const short ix = r.coordinate(), iy = r.coordinate(), icx = r.coordinate(), icy = r.coordinate();
        check(ix == c.x && iy == c.y && icx == c.cx && icy == c.cy,
              at + L" rectangle (" + std::to_wstring(ix) + L", " + std::to_wstring(iy) + L", " +
                  std::to_wstring(icx) + L", " + std::to_wstring(icy) + L")");
        checkEqual(r.dword(), c.id, at + L" id");
        checkText(r.nameOrOrdinal(), c.windowClass, at + L" class");
        checkText(r.nameOrOrdinal(), c.text, at + L" text");
        checkEqual(r.word(), WORD(0), at + L" creation data");
    }
    check(r.ok(), name + L" ends inside its resource");
}

void checkTemplates(HMODULE module)
{
    constexpr DWORD kChildVisible = WS_CHILD | WS_VISIBLE;
    checkTemplate(module, {kMainTemplate,
                           0x80CC0044,
                           WS_EX_APPWINDOW | WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE,
                           0, 0, 186, 78,
                           L"#129",
                           L"Quilane2.0",
                           14, 400, 0, ANSI_CHARSET,
                           L"Microsoft Sans Serif",
                           {{1002, 0x5000020E, WS_EX_TRANSPARENT, 1, 7, 183, 53, L"Static", L"#472"},
                            {470, 0x50020081, WS_EX_TRANSPARENT, 55, 63, 48, 8, L"Static", L"更多数学信息..."}}});
    checkTemplate(module, {kAboutTemplate,
                           0x80C800C8,
                           0,
                           0, 0, 170, 62,
                           L"",
                           L"关于 Quilane1.0",
                           9, 0, 0, DEFAULT_CHARSET,
                           L"MS Shell Dlg",
                           {{0xFFFFFFFF, kChildVisible | SS_ICON, 0, 14, 14, 21, 20, L"#130", L"#128"},
                            {0xFFFFFFFF, kChildVisible | WS_GROUP | SS_NOPREFIX, 0, 42, 14, 114, 8, L"#130",
                             L"Quilane1.0，1.0 版"},
                            {0xFFFFFFFF, kChildVisible | WS_GROUP, 0, 42, 26, 114, 8, L"#130",
                             L"版权所有 (C) 2026 Quilane 开发者"},
                            {IDOK, kChildVisible | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 113, 41, 50, 14,
                             L"#128", L"确定"}}});
    checkTemplate(module, {kSearchTemplate,
                           0x80C800C8,
                           0,
                           0, 0, 280, 156,
                           L"",
                           L"查找公式",
                           9, 0, 0, DEFAULT_CHARSET,
                           L"MS Shell Dlg",
                           {{0xFFFFFFFF, kChildVisible | WS_GROUP | SS_NOPREFIX, 0, 7, 7, 266, 8, L"#130",
                             L"输入名称、公式内容或拼音首字母（如 yxdl）："},
                            {1003, kChildVisible | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 7, 18, 266, 14,
                             L"#129", L""},
                            {1004,
                             kChildVisible | WS_BORDER | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY |
                                 LBS_NOINTEGRALHEIGHT,
                             0, 7, 37, 266, 112, L"#131", L""}}});
}

// --- String, icon, cursor, version ----------------------------------------

void checkStrings(HMODULE module)
{
    const struct {
        int id;
        const wchar_t* text;
    } strings[] = {{kAboutString, L"关于 Quilane1.0(&A)..."}, {kIntroductionString, L"简介"}};
    for (const auto& s : strings) {
        wchar_t text[128] = {};
        LoadStringW(module, s.id, text, static_cast<int>(std::size(text)));
        checkText(text, s.text, L"string " + std::to_wstring(s.id));
    }
}

// Ctrl+C copies, Ctrl+F finds: virtual keys with Control, the last entry marked.
void checkAccelerators(HMODULE module)
{
    const auto bytes = chineseResource(module, RT_ACCELERATOR, kAccelerators);
    const struct {
        WORD flags, key, command;
    } expected[] = {{FVIRTKEY | FCONTROL | FNOINVERT, 'C', 0xE122}, {FVIRTKEY | FCONTROL | FNOINVERT | 0x80, 'F', 0xE123}};
    checkEqual(bytes.size(), std::size(expected) * 8, L"accelerators 128 size");
    for (std::size_t i = 0; i < std::size(expected) && (i + 1) * 8 <= bytes.size(); ++i) {
        const BYTE* entry = bytes.data() + i * 8;
        const auto word = [entry](int at) { return static_cast<WORD>(entry[at] | entry[at + 1] << 8); };
        const std::wstring at = L"accelerator " + std::to_wstring(i + 1);
        checkEqual(word(0), expected[i].flags, at + L" flags");
        checkEqual(word(2), expected[i].key, at + L" key");
        checkEqual(word(4), expected[i].command, at + L" command");
    }
}

void checkIconAndCursor(HMODULE module)
{
    // One 255 x 255 image of 32 bits; a directory entry says 0 for 256.
    const auto group = chineseResource(module, RT_GROUP_ICON, kIcon);
    check(group.size() == 6 + 14, L"icon 128 has exactly one image");
    if (group.size() >= 6 + 14) {
        checkEqual(int(group[6]), 255, L"icon 128 width");
        checkEqual(int(group[7]), 255, L"icon 128 height");
        checkEqual(int(group[6 + 6] | group[6 + 7] << 8), 32, L"icon 128 bits per pixel");
    }
    HICON icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(kIcon), IMAGE_ICON, 32, 32, 0));
    check(icon != nullptr, L"icon 128 loads at 32 x 32");
    if (icon)
        DestroyIcon(icon);

    check(!chineseResource(module, RT_GROUP_CURSOR, kLinkCursor).empty(), L"cursor 470 in Chinese (PRC)");
    check(LoadCursorW(module, MAKEINTRESOURCEW(kLinkCursor)) != nullptr, L"LoadCursor 470");
}

void checkVersion(const wchar_t* path)
{
    DWORD ignored = 0;
    std::vector<BYTE> info(GetFileVersionInfoSizeW(path, &ignored));
    check(!info.empty() && GetFileVersionInfoW(path, 0, static_cast<DWORD>(info.size()), info.data()),
          L"version record");
    if (info.empty())
        return;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &size) || size < sizeof *fixed) {
        check(false, L"fixed version information");
        return;
    }
    const DWORD ms = QUILANE_VERSION_MAJOR << 16 | QUILANE_VERSION_MINOR;
    const DWORD ls = QUILANE_VERSION_PATCH << 16 | QUILANE_VERSION_TWEAK;
    checkEqual(fixed->dwSignature, DWORD(0xFEEF04BD), L"version signature");
    checkEqual(fixed->dwFileVersionMS, ms, L"file version, high");
    checkEqual(fixed->dwFileVersionLS, ls, L"file version, low");
    checkEqual(fixed->dwProductVersionMS, ms, L"product version, high");
    checkEqual(fixed->dwProductVersionLS, ls, L"product version, low");
    checkEqual(fixed->dwFileType, DWORD(VFT_APP), L"file type");

    DWORD* translation = nullptr;
    check(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &size) &&
              size == 4 && *translation == (1200u << 16 | 0x0804),
          L"one translation: Chinese (PRC), UTF-16");
    wchar_t* text = nullptr;
    const bool found = VerQueryValueW(info.data(), L"\\StringFileInfo\\080404B0\\FileVersion",
                                      reinterpret_cast<void**>(&text), &size);
    checkText(found ? text : L"", QUILANE_VERSION_TEXT, L"file version text");
}

// --- Cards ---------------------------------------------------------------

BOOL CALLBACK countBitmap(HMODULE, LPCWSTR, LPWSTR, LONG_PTR count)
{
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

void checkCards(HMODULE module)
{
    int bitmaps = 0;
    EnumResourceNamesW(module, RT_BITMAP, countBitmap, reinterpret_cast<LONG_PTR>(&bitmaps));
    checkEqual(bitmaps, static_cast<int>(std::size(kExpectedCards)), L"bitmaps: the listed cards and no others");

    for (const ExpectedCard& e : kExpectedCards) {
        const std::wstring at = L"card " + std::to_wstring(e.number);
        const auto bytes = chineseResource(module, RT_BITMAP, e.number);
        if (bytes.size() < sizeof(BITMAPINFOHEADER)) {
            check(false, at + L" in Chinese (PRC)");
            continue;
        }
        BITMAPINFOHEADER h;
        std::memcpy(&h, bytes.data(), sizeof h);
        const DWORD stride = (DWORD(e.width) * e.bits + 31) / 32 * 4;
        const DWORD palette = e.bits == 1 ? 2 * 4 : 0;
        check(h.biSize == 40 && h.biWidth == e.width && h.biHeight == e.height && h.biPlanes == 1 &&
                  h.biBitCount == e.bits && h.biCompression == BI_RGB && h.biSizeImage == stride * e.height &&
                  h.biClrUsed == e.coloursUsed && bytes.size() == 40 + palette + stride * e.height,
              at + L" header: " + std::to_wstring(h.biWidth) + L" x " + std::to_wstring(h.biHeight) + L", " +
                  std::to_wstring(h.biBitCount) + L" bits, " + std::to_wstring(h.biClrUsed) + L" colours, " +
                  std::to_wstring(bytes.size()) + L" bytes");

        // The system's loader gives a device-independent bitmap of the same size and depth.
        HBITMAP bitmap = static_cast<HBITMAP>(
            LoadImageW(module, MAKEINTRESOURCEW(e.number), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        BITMAP b = {};
        const bool described = bitmap && GetObjectW(bitmap, sizeof b, &b) == sizeof b;
        check(described && b.bmWidth == e.width && b.bmHeight == e.height && b.bmBitsPixel == e.bits,
              at + L" loads as " + std::to_wstring(b.bmWidth) + L" x " + std::to_wstring(b.bmHeight) + L", " +
                  std::to_wstring(b.bmBitsPixel) + L" bits");
        if (bitmap)
            DeleteObject(bitmap);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: quilane_res_test PROGRAM.exe\n", stderr);
        return 2;
    }
    HMODULE module = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    check(module != nullptr, std::wstring(L"load ") + argv[1] + L" as a resource module");
    if (module) {
        checkTopicMenu(module);
        checkTemplates(module);
        checkStrings(module);
        checkAccelerators(module);
        checkIconAndCursor(module);
        checkCards(module);
        FreeLibrary(module);
    }
    checkVersion(argv[1]);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
