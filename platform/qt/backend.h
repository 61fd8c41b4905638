// What the Qt backend's objects are behind the opaque handles: the portable
// window, menu and context with their widgets. Private to the platform
// layer: the application never sees this header.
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

#include <optional>

#include "platform/dialog_units.h"
#include "platform/module.h"
#include "platform/resources/image.h"
#include "platform/window.h"

class QMenu;
class QPainter;

namespace fw {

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
    QtBitmap(QImage img, Module* module, WORD id) : image(std::move(img)), module(module), id(id) {}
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

struct QtDeviceContext final : DeviceContext {
    explicit QtDeviceContext(QPainter* p) : painter(p) {}
    QPainter* painter;
};

struct QtMenu final : Menu {
    QMenu* qmenu = nullptr;
};

struct QtWindow final : Window {
    QPointer<QWidget> widget;  // the frame of a dialog, or the control itself

    // Dialogs.
    QWidget* client = nullptr;
    QFont font;
    QEventLoop* modalLoop = nullptr;
    QPoint centre;          // where the frame's centre belongs while it opens
    QMargins centredWith;   // the frame margins it was last centred with

    // Static controls.
    QString text;
    // What assistive technology says of it (SetAccessibleName and
    // SetAccessibleDescription).
    QString accessibleName;
    QString accessibleDescription;
};

inline QtWindow* qt(HWND hWnd) { return static_cast<QtWindow*>(hWnd); }
inline QPainter* painterOf(HDC hDC) { return hDC ? static_cast<QtDeviceContext*>(hDC)->painter : nullptr; }

// The dialog units of a template's font.
DialogBaseUnits dialogBaseUnitsOf(const QFont& font);

void showSystemMenu(QtWindow* dialog, QPoint globalPos);
// Centres the dialog's frame, window decorations included, on `centre`.
// It centres again whenever the window manager reports other decorations.
void centreDialog(QtWindow* dialog, QPoint centre);
// The brush colour a dialog answers for painting `target` (itself or a control).
QColor backgroundColour(Window* dialog, Window* target, UINT ctlColorMessage, QPainter* painter);
// The dialog face colour, answered by default processing.
Brush* systemFaceBrush();
void paintStatic(QtWindow* control, QPainter& painter);
// Draws a static control's bitmap in `area`, at its top-left corner or
// centred, at the painter's device pixel ratio (picture.cpp).
void paintBitmap(QPainter& painter, const QRect& area, QtBitmap& bitmap, bool centred);

// Mouse dispatch resets the pointer to the window's own unless a handler set one.
void beginMouseDispatch(QWidget* target);
void endMouseDispatch();
// The pointer set on the window that handled the latest mouse message: the
// resource's cursor, or null for the window's own arrow.
HCURSOR shownCursor();

// Our decoded pixels (0xAARRGGBB) as a QImage of a 32-bit format.
QImage imageFromResource(res::Image image, QImage::Format format = QImage::Format_ARGB32);

}  // namespace fw
