// Tells whether the X server's current pointer is the picture of a cursor file:
//   pointer_shape CURSOR.cur
// Exit status 0 when size, hot spot and every opaque pixel agree, 1 when the
// pointer is something else (it is described on stdout), 2 on bad input.
// The display comes from DISPLAY.
// Qt first: Xlib defines macros (Status, Bool) that Qt's headers refuse.
#include <QFile>
#include <QImage>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>
#include <memory>

namespace {

struct CursorFile {
    QImage image;
    int hotX = 0, hotY = 0;
};

// The hot spot lives in the file's directory entry, which QImage does not expose.
bool readCursorFile(const char* path, CursorFile& out)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    auto u16 = [&](int at) { return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8; };
    if (bytes.size() < 22 || u16(0) != 0 || u16(2) != 2 || u16(4) < 1)
        return false;
    out.hotX = u16(10);
    out.hotY = u16(12);
    out.image = QImage::fromData(bytes, "CUR").convertToFormat(QImage::Format_ARGB32);
    return !out.image.isNull();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pointer_shape CURSOR.cur\n");
        return 2;
    }
    CursorFile expected;
    if (!readCursorFile(argv[1], expected)) {
        std::fprintf(stderr, "pointer_shape: cannot read %s\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "pointer_shape: no display\n");
        return 2;
    }
    int eventBase = 0, errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "pointer_shape: the server lacks XFIXES\n");
        return 2;
    }
    const std::unique_ptr<XFixesCursorImage, int (*)(void*)> shown(XFixesGetCursorImage(display), XFree);
    XCloseDisplay(display);
    if (!shown) {
        std::fprintf(stderr, "pointer_shape: no pointer image\n");
        return 2;
    }

    std::printf("pointer %dx%d, hot spot (%d, %d)", shown->width, shown->height, shown->xhot, shown->yhot);
    if (shown->width != expected.image.width() || shown->height != expected.image.height() ||
        shown->xhot != expected.hotX || shown->yhot != expected.hotY) {
        std::printf("; the cursor file is %dx%d, hot spot (%d, %d)\n", expected.image.width(),
                    expected.image.height(), expected.hotX, expected.hotY);
        return 1;
    }
    // The server answers premultiplied ARGB, one pixel per unsigned long.
    // The file's pixels are either opaque or fully transparent.
    int wrong = 0;
    for (int y = 0; y < shown->height; ++y) {
        for (int x = 0; x < shown->width; ++x) {
            const auto seen = static_cast<QRgb>(shown->pixels[y * shown->width + x] & 0xFFFFFFFFu);
            const QRgb want = expected.image.pixel(x, y);
            if (qAlpha(seen) != qAlpha(want) || (qAlpha(want) == 255 && (seen & 0xFFFFFF) != (want & 0xFFFFFF)))
                ++wrong;
        }
    }
    if (wrong) {
        std::printf("; %d pixels differ from the cursor file\n", wrong);
        return 1;
    }
    std::printf(", the cursor file's picture\n");
    return 0;
}
