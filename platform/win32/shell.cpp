// Opening a document or web address: the system's shell, with our narrow
// text as its wide text.
#include "platform/win_api.h"
#include "platform/win32/backend.h"

#include <shellapi.h>

namespace fw {

namespace {

// Null stays null: the default verb, no parameters, no directory.
std::wstring wideOrEmpty(const char* text) { return text ? widen(text) : std::wstring(); }
const wchar_t* orNull(const std::wstring& text, const char* original) { return original ? text.c_str() : nullptr; }

}  // namespace

HINSTANCE ShellExecuteA(HWND hWnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                        int nShowCmd)
{
    const std::wstring operation = wideOrEmpty(lpOperation), file = wideOrEmpty(lpFile),
                       parameters = wideOrEmpty(lpParameters), directory = wideOrEmpty(lpDirectory);
    ::HINSTANCE result = ShellExecuteW(nativeOf(hWnd), orNull(operation, lpOperation), orNull(file, lpFile),
                                       orNull(parameters, lpParameters), orNull(directory, lpDirectory), nShowCmd);
    // The answer is a status code above 32 on success, not a module.
    return reinterpret_cast<HINSTANCE>(reinterpret_cast<std::uintptr_t>(result));
}

}  // namespace fw
