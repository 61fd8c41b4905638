// Dialogs made by the system's dialog manager from the template as stored:
// it lays the template out in the template's font as the system resolves
// it, loads the menu the template names and makes the controls, the
// picture control loading its first card itself. The backend then puts
// its own window procedure in front of the dialog manager's, so that every
// message the system delivers reaches the window object's message map
// first; default processing hands it on to the dialog manager
// (default_window_proc.cpp).
#include <unordered_map>
#include <vector>

#include "platform/app.h"
#include "platform/dialog_loading.h"
#include "platform/win_api.h"
#include "platform/gdi_objects.h"
#include "platform/win32/backend.h"

namespace fw {

namespace {

std::unordered_map<::HWND, Win32Window*>& dialogs()
{
    static std::unordered_map<::HWND, Win32Window*> byNative;
    return byNative;
}

std::vector<NativeMessage>& delivering()
{
    static std::vector<NativeMessage> stack;
    return stack;
}

// The dialog manager's own WM_INITDIALOG comes while the window is made,
// before the objects are bound: answered here (TRUE: the system sets the
// first focus). DoModal sends ours once they are. Everything else the
// dialog manager asks of its dialog procedure gets its own default, as the
// window object has seen the message already.
INT_PTR CALLBACK dialogManagerProc(::HWND, ::UINT message, ::WPARAM, ::LPARAM) { return message == WM_INITDIALOG; }

// Where the answer to a colour request is a brush the program made, text is
// drawn on its colour as well. This goes beyond the system, whose default
// processing sets the dialog face's grey as the text background: the label
// would show a grey box on the white the program asks for, which the
// framework's contract (and the Qt backend) paints all white.
void drawTextOn(HBRUSH brush, ::HDC hdc)
{
    const auto* made = static_cast<Win32Brush*>(brush);
    LOGBRUSH logical;
    if (made && made->owned && GetObjectW(made->native, sizeof logical, &logical) && logical.lbStyle == BS_SOLID)
        SetBkColor(hdc, logical.lbColor);
}

// Parameters that carry the system's handles carry ours on the way to the
// message map: the context and the window of a colour request, the control
// of a command. Results that are handles go back as the system's. The
// paint context is opened around WM_PAINT, for CPaintDC. Other messages
// pass unchanged: their parameters hold no handle that a handler reads.
LRESULT CALLBACK dialogWindowProc(::HWND native, ::UINT message, ::WPARAM wParam, ::LPARAM lParam)
{
    Win32Window* dialog = dialogOfNative(native);
    if (!dialog)
        return DefDlgProcW(native, message, wParam, lParam);
    delivering().push_back({dialog, message, wParam, lParam});
    struct Pop {
        ~Pop() { delivering().pop_back(); }
    } pop;

    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        Win32DeviceContext dc(reinterpret_cast<::HDC>(wParam));
        Window* target = windowOfNative(dialog, reinterpret_cast<::HWND>(lParam));
        const auto brush = reinterpret_cast<HBRUSH>(dispatchMessage(
            dialog, message, reinterpret_cast<WPARAM>(static_cast<DeviceContext*>(&dc)), reinterpret_cast<LPARAM>(target)));
        drawTextOn(brush, dc.native);
        return reinterpret_cast<LRESULT>(nativeOf(brush));
    }
    switch (message) {
    case WM_COMMAND:
        return dispatchMessage(dialog, message, wParam,
                               reinterpret_cast<LPARAM>(windowOfNative(dialog, reinterpret_cast<::HWND>(lParam))));
    case WM_PAINT: {
        PAINTSTRUCT paint;
        Win32DeviceContext dc(BeginPaint(native, &paint));
        dialog->paintDC = &dc;
        dispatchMessage(dialog, message, 0, 0);
        dialog->paintDC = nullptr;
        EndPaint(native, &paint);
        return 0;
    }
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(nativeOf(reinterpret_cast<HICON>(dispatchMessage(dialog, message, 0, 0))));
    default:
        return dispatchMessage(dialog, message, wParam, lParam);
    }
}

std::unique_ptr<Win32Window> makeControl(const res::DialogItem& item, ::HWND native, Win32Window* dialog)
{
    auto c = std::make_unique<Win32Window>();
    c->kind = *controlKind(item.windowClass);
    c->id = static_cast<int>(static_cast<std::int16_t>(item.id & 0xFFFF));
    c->style = item.style;
    c->exStyle = item.exStyle;
    c->parent = dialog;
    c->native = native;
    // The picture the control loaded from the template is the control's,
    // like every picture it shows later.
    if (c->kind == WindowKind::Static && (item.style & SS_TYPEMASK) == SS_BITMAP) {
        if (auto shown = reinterpret_cast<::HBITMAP>(SendMessageW(native, STM_GETIMAGE, IMAGE_BITMAP, 0))) {
            c->bitmap = new Win32Bitmap(shown);
            adoptGdiObject(c->bitmap);
        }
    }
    return c;
}

}  // namespace

Win32Window* dialogOfNative(::HWND native)
{
    auto it = dialogs().find(native);
    return it == dialogs().end() ? nullptr : it->second;
}

Window* windowOfNative(Win32Window* dialog, ::HWND native)
{
    if (!native)
        return nullptr;
    if (native == dialog->native)
        return dialog;
    for (auto& c : dialog->controls)
        if (win32(c.get())->native == native)
            return c.get();
    return nullptr;
}

const NativeMessage* deliveredNow(Win32Window* dialog, UINT message)
{
    const auto& stack = delivering();
    if (stack.empty() || stack.back().window != dialog || stack.back().message != message)
        return nullptr;
    return &stack.back();
}

// The menu bar is the system's: the dialog manager loads the menu the
// template names. The items read from it are kept for the program's
// queries over the menu (GetMenu and the rest read the same template).
std::unique_ptr<Window> createDialogWindow(const res::DialogTemplate& tmpl, std::span<const std::uint8_t> templateData,
                                           std::vector<res::MenuItem> menu, CWnd* object, Window* owner)
{
    // The module's resource data is where the dialog manager wants it:
    // aligned, and alive for as long as the program runs.
    ::HWND native = CreateDialogIndirectParamW(nativeOf(AfxGetResourceHandle()),
                                               reinterpret_cast<LPCDLGTEMPLATEW>(templateData.data()),
                                               nativeOf(owner), dialogManagerProc, 0);
    if (!native)
        return nullptr;

    auto w = std::make_unique<Win32Window>();
    w->kind = WindowKind::Dialog;
    w->style = tmpl.style;
    w->exStyle = tmpl.exStyle;
    w->object = object;
    w->native = native;
    w->menuItems = std::move(menu);

    // The dialog manager makes the controls in template order, each placed
    // after the one before.
    ::HWND child = GetWindow(native, GW_CHILD);
    for (const res::DialogItem& item : tmpl.items) {
        if (!child)
            break;
        w->controls.push_back(makeControl(item, child, w.get()));
        child = GetWindow(child, GW_HWNDNEXT);
    }
    if (w->controls.size() != tmpl.items.size()) {
        for (auto& c : w->controls)
            DeleteObject(c->bitmap);
        DestroyWindow(native);
        return nullptr;
    }

    if (tmpl.style & WS_SYSMENU) {
        auto systemMenu = std::make_unique<Win32Menu>();
        systemMenu->native = GetSystemMenu(native, FALSE);
        w->systemMenu = std::move(systemMenu);
    }

    dialogs()[native] = w.get();
    w->systemProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(native, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(dialogWindowProc)));
    return w;
}

void destroyDialogWindow(std::unique_ptr<Window> dialog)
{
    Win32Window* w = win32(dialog.get());
    // Its last messages go straight to the dialog manager: the objects are unbound.
    SetWindowLongPtrW(w->native, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(w->systemProc));
    dialogs().erase(w->native);
    DestroyWindow(w->native);
}

}  // namespace fw
