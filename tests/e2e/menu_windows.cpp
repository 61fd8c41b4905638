// Lists the menus that a program has open on the X display (DISPLAY): its
// viewable top-level windows that bypass the window manager, one
// "id x y width height" line each, bottom to top.
//   menu_windows WM_CLASS
// One process instead of a search and a query per window keeps the desktop
// test's polling cheap.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: menu_windows WM_CLASS\n");
        return 2;
    }
    // A menu that closes between the listing and the query of its window is
    // no longer open: its error is not a failure, the query just answers 0.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "menu_windows: no display\n");
        return 2;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable ||
                !attributes.override_redirect)
                continue;
            XClassHint hint{};
            if (!XGetClassHint(display, children[i], &hint))
                continue;
            const bool ours = hint.res_class && std::strcmp(hint.res_class, argv[1]) == 0;
            XFree(hint.res_name);
            XFree(hint.res_class);
            if (ours)
                std::printf("%lu %d %d %d %d\n", children[i], attributes.x, attributes.y, attributes.width,
                            attributes.height);
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return 0;
}
