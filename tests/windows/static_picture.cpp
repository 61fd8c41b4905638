// The system's own static control showing cards, the way the main window
// shows them: bitmap and centre-image styles, a white brush answered for
// it, each card from LoadBitmap and STM_SETIMAGE. Writes what the control
// painted, one 24-bit BMP per card, and prints the picture control's size
// as the dialog manager lays out the main template.
//
//   static_picture.exe WIDTH HEIGHT CARD...   (writes CARD.bmp here)
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int kMainTemplate = 102, kPicture = 1002;

HBRUSH whiteBrush()
{
    static HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    return white;
}

LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CTLCOLORSTATIC)
        return reinterpret_cast<LRESULT>(whiteBrush());
    return DefWindowProcW(window, message, wParam, lParam);
}

INT_PTR CALLBACK quietDialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

void printTemplateArea(HINSTANCE instance)
{
    HWND dialog = CreateDialogParamW(instance, MAKEINTRESOURCEW(kMainTemplate), nullptr, quietDialog, 0);
    RECT r = {};
    if (dialog && GetWindowRect(GetDlgItem(dialog, kPicture), &r))
        std::printf("template area %ld %ld\n", r.right - r.left, r.bottom - r.top);
    else
        std::printf("template area none\n");
    if (dialog)
        DestroyWindow(dialog);
}

// The client area of `window` as painted on screen, as bottom-up 24-bit rows.
bool writeClientArea(HWND window, const std::wstring& path)
{
    RECT r;
    GetClientRect(window, &r);
    const int width = r.right, height = r.bottom;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP shot = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, shot);
    const bool copied = BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(window, screen);

    const DWORD stride = (width * 3 + 3) & ~3u;
    info.bmiHeader.biSizeImage = stride * height;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + info.bmiHeader.biSizeImage;
    FILE* out = _wfopen(path.c_str(), L"wb");
    bool written = out && copied && std::fwrite(&file, sizeof file, 1, out) == 1 &&
                   std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
                   std::fwrite(bits, info.bmiHeader.biSizeImage, 1, out) == 1;
    if (out)
        written = std::fclose(out) == 0 && written;
    DeleteObject(shot);
    return written;
}

void pumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 4) {
        std::fputs("usage: static_picture WIDTH HEIGHT CARD...\n", stderr);
        return 2;
    }
    const int width = _wtoi(argv[1]), height = _wtoi(argv[2]);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    printTemplateArea(instance);

    WNDCLASSW host = {};
    host.lpfnWndProc = hostProc;
    host.hInstance = instance;
    host.hbrBackground = whiteBrush();
    host.lpszClassName = L"StaticPictureHost";
    RegisterClassW(&host);
    HWND window = CreateWindowExW(0, host.lpszClassName, L"static picture", WS_POPUP | WS_VISIBLE, 0, 0, width + 8,
                                  height + 8, nullptr, nullptr, instance, nullptr);
    HWND picture = CreateWindowExW(WS_EX_TRANSPARENT, L"Static", nullptr,
                                   WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, 4, 4, width, height, window,
                                   reinterpret_cast<HMENU>(kPicture), instance, nullptr);
    if (!window || !picture) {
        std::fputs("cannot create the windows\n", stderr);
        return 1;
    }
    int failures = 0;
    for (int i = 3; i < argc; ++i) {
        const int card = _wtoi(argv[i]);
        HBITMAP bitmap = LoadBitmapW(instance, MAKEINTRESOURCEW(card));
        HBITMAP previous = reinterpret_cast<HBITMAP>(
            SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
        if (previous)
            DeleteObject(previous);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        pumpMessages();
        RECT r;
        GetClientRect(picture, &r);
        std::printf("card %d control %ld %ld\n", card, r.right, r.bottom);
        if (!bitmap || !writeClientArea(picture, std::to_wstring(card) + L".bmp")) {
            std::fprintf(stderr, "card %d: not loaded or not written\n", card);
            ++failures;
        }
    }
    DestroyWindow(window);
    return failures == 0 ? 0 : 1;
}
