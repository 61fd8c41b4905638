#include <vector>

#include "platform/utf8.h"
#include "platform/win32/backend.h"

namespace fw {

std::wstring widen(const char* utf8)
{
    if (!utf8 || !*utf8)
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (length <= 1)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
    wide.resize(static_cast<std::size_t>(length - 1));  // without the terminating zero
    return wide;
}

std::string narrow(std::wstring_view wide)
{
    return toUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

std::optional<LRESULT> sendTextMessage(const NativeSend& send, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT:
    case LB_ADDSTRING: {
        const std::wstring text = widen(reinterpret_cast<LPCSTR>(lParam));
        return send(message, wParam, reinterpret_cast<::LPARAM>(text.c_str()));
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        std::vector<wchar_t> text(static_cast<std::size_t>(send(WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
        const auto length = send(WM_GETTEXT, text.size(), reinterpret_cast<::LPARAM>(text.data()));
        const std::string utf8 = narrow(std::wstring_view(text.data(), static_cast<std::size_t>(length)));
        if (message == WM_GETTEXTLENGTH)
            return static_cast<LRESULT>(utf8.size());
        return static_cast<LRESULT>(copyWholeCharacters(utf8, reinterpret_cast<char*>(lParam), wParam));
    }
    default:
        return std::nullopt;
    }
}

}  // namespace fw
