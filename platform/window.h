// What a window handle is behind the opaque type: the part of a window that
// the framework logic needs on every backend. Each backend extends these
// objects with its own (its widgets, or its native handles). Private to the
// platform layer: the application never sees this header.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/framework.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/menu_template.h"

namespace fw {

enum class WindowKind { Dialog, Static, Button, Edit, ListBox };

struct Menu {
    virtual ~Menu() = default;
    CMenu wrapper;
};

// A menu read from a template, as the queries see it: a level of items and
// the popups under it, one for each item that is a popup.
struct ItemMenu final : Menu {
    explicit ItemMenu(const std::vector<res::MenuItem>& items);
    const std::vector<res::MenuItem>& items;
    std::vector<std::unique_ptr<ItemMenu>> popups;  // by position; null for a command
};

struct DeviceContext {
    virtual ~DeviceContext() = default;
    CDC wrapper;
};

struct Window {
    virtual ~Window() = default;

    WindowKind kind = WindowKind::Static;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    Window* parent = nullptr;  // the dialog, for controls
    CWnd* object = nullptr;    // the bound window object, if any
    // Handed out for a window without an object; it must die with the window,
    // as a wrapper that outlives it would unbind a freed window on exit.
    CWnd wrapper;

    // Dialogs.
    std::vector<std::unique_ptr<Window>> controls;
    std::vector<res::MenuItem> menuItems;  // the menu bar, for a backend that makes it itself
    std::unique_ptr<ItemMenu> menu;  // over menuItems, when the template names a menu
    std::unique_ptr<Menu> systemMenu;
    HICON bigIcon = nullptr, smallIcon = nullptr;
    DeviceContext* paintDC = nullptr;  // open during WM_PAINT
    bool ended = false;
    int result = 0;

    // Static controls: the picture on display belongs to the control.
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
};

// Sends `message` to the window: through its object's message map if it has
// one, else straight to the default processing of its kind.
LRESULT dispatchMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// What each backend provides to the framework logic.

// The default processing of the window's kind.
LRESULT defaultWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Makes the windows of a dialog from its template, whose menu and controls
// the caller has checked: every control is of a class controlKind() knows.
// `templateData` is the template as stored, for a backend whose system
// makes dialogs from the template itself. Null when the system cannot make
// them (the caller reports it).
std::unique_ptr<Window> createDialogWindow(const res::DialogTemplate& tmpl, std::span<const std::uint8_t> templateData,
                                           std::vector<res::MenuItem> menu, CWnd* object, Window* owner);
// Frees the windows of a dialog whose objects are unbound and pictures freed.
void destroyDialogWindow(std::unique_ptr<Window> dialog);
// Shows the initialised dialog centred over `owner` (or the screen) and
// runs its modal loop until it ends; returns at once if it has ended already.
void runModalLoop(Window* dialog, Window* owner);
// Makes the modal loop of `dialog` return.
void endModalLoop(Window* dialog);

// Offers a keyboard message to the window objects from its window up to
// its dialog (PreTranslateMessage), before it goes to the window; true when
// one of them has handled it. The backend's modal loop calls it.
bool preTranslateMessage(MSG& msg);

// Every live dialog, newest last.
std::vector<Window*>& liveDialogs();

}  // namespace fw
