// What the backend's objects are behind the opaque handles. Private to the
// platform layer: the application never sees this header.
#pragma once

#include <QCursor>
#include <QEventLoop>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "platform/framework.h"
#include "platform/resources/image.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_index.h"

class QMenu;
class QPainter;

namespace fw {

// The program's own resources, embedded at build time.
struct Module {
    res::ResourceIndex index;
};
Module& mainModule();
// The module `hInstance` names (only the program's own exists).
Module* moduleOf(HINSTANCE hInstance);

struct Icon {
    QImage image;     // icons: the best image, at the standard size; cursors: the pointer's image
    // Icons on a screen of more than one device pixel per pixel: the best
    // image at the standard size times that ratio, which it carries; null
    // on other screens.
    QImage dense;
    QIcon qicon;      // icons: the image, for window decorations
    QCursor cursor;   // cursors only
    bool isCursor = false;
};

struct QtBitmap final : Bitmap {
    QtBitmap(QImage img, Module* module, WORD id);
    ~QtBitmap() override;
    QImage image;
    // The bitmap resource it was loaded from, where its picture at twice
    // the resolution is found when a 200% screen first shows it.
    Module* module;
    WORD id;
    std::optional<QImage> twice; // read once; a null image when there is none
};

// The bitmap's picture at twice its resolution, bitmap resource id + 10000,
// exactly twice its size; a null image when it has none.
const QImage& imageAtTwiceTheResolution(QtBitmap& bitmap);

struct QtBrush final : Brush {
    explicit QtBrush(QColor c) : color(c) {}
    QColor color;
};

struct DeviceContext {
    QPainter* painter = nullptr;
    CDC wrapper;
};

struct Menu {
    QMenu* qmenu = nullptr;
    CMenu wrapper;
};

enum class WindowKind { Dialog, Static, Button };

struct Window {
    WindowKind kind = WindowKind::Static;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    Window* parent = nullptr;  // the dialog, for controls
    CWnd* object = nullptr;    // the bound window object, if any
    // Handed out for a window without an object; it must die with the window,
    // as a wrapper that outlives it would unbind a freed window on exit.
    CWnd wrapper;
    QPointer<QWidget> widget;  // the frame of a dialog, or the control itself

    // Dialogs.
    QWidget* client = nullptr;
    std::vector<std::unique_ptr<Window>> controls;
    std::vector<res::MenuItem> menuItems;
    std::unique_ptr<Menu> systemMenu;
    QFont font;
    int baseUnitX = 0, baseUnitY = 0;
    HICON bigIcon = nullptr, smallIcon = nullptr;
    DeviceContext* paintDC = nullptr;  // open during WM_PAINT
    QEventLoop* modalLoop = nullptr;
    QPoint centre;          // where the frame's centre belongs while it opens
    QMargins centredWith;   // the frame margins it was last centred with
    bool ended = false;
    int result = 0;

    // Static controls.
    QString text;
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
};

// Sends `message` to the window: through its object's message map if it has
// one, else straight to the default processing of its kind.
LRESULT dispatchMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The default processing of the window's kind.
LRESULT defaultWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Creates a dialog, its controls and its menu from dialog template `id`;
// null when the template is missing or malformed.
std::unique_ptr<Window> createDialog(WORD templateId, CWnd* object, Window* owner);
// Unbinds the window objects and frees the dialog, its controls and their pictures.
void destroyDialog(std::unique_ptr<Window> dialog);
void showSystemMenu(Window* dialog, QPoint globalPos);
// Centres the dialog's frame, window decorations included, on `centre`.
// It centres again whenever the window manager reports other decorations.
void centreDialog(Window* dialog, QPoint centre);
// The brush a dialog answers for painting `target` (itself or a control).
QColor backgroundColour(Window* dialog, Window* target, UINT ctlColorMessage, QPainter* painter);
void paintStatic(Window* control, QPainter& painter);
// Draws a static control's bitmap in `area`, at its top-left corner or
// centred, at the painter's device pixel ratio (picture.cpp).
void paintBitmap(QPainter& painter, const QRect& area, QtBitmap& bitmap, bool centred);

// Every live dialog, newest last.
std::vector<Window*>& liveDialogs();
// Mouse dispatch resets the pointer to the window's own unless a handler set one.
void beginMouseDispatch(QWidget* target);
void endMouseDispatch();

// Our decoded pixels (0xAARRGGBB) as a QImage of a 32-bit format.
QImage imageFromResource(res::Image image, QImage::Format format = QImage::Format_ARGB32);

}  // namespace fw
