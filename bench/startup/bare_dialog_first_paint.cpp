// The yardstick: a bare Qt program that shows one empty dialog, timed by
// the same probe as the main window. With --chinese-label the dialog holds
// one line of Chinese in the main window's face and size, drawn from the
// same font set as ours, which isolates what setting up Qt's fonts costs
// from what is our own.
#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <cstring>

#include "first_paint_probe.h"
#include "platform/qt/ui_font.h"

int main(int argc, char** argv)
{
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "--chinese-label") == 0;
    if (withLabel)
        fw::useOwnFontSet();
    QApplication application(argc, argv);
    QDialog dialog;
    if (withLabel) {
        auto* label = new QLabel(QStringLiteral("更多数学信息..."), &dialog);
        label->setFont(fw::uiFont(12));
    }
    FirstPaintProbe probe([&](const QObject* widget) { return widget == &dialog; }, [&] { dialog.done(0); });
    application.installEventFilter(&probe);
    dialog.exec();
    return 0;
}
