#include "platform/qt/qt_setup.h"

#include <QApplication>

#include "platform/qt/app_style.h"
#include "platform/qt/ui_font.h"

namespace fw {

void prepareQt()
{
    // Whole-pixel scaling on a high-density screen keeps 1-bit cards crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    useOwnFontSet();
}

void configureApplication(QApplication& application)
{
    application.setQuitOnLastWindowClosed(false);
    application.setStyle(makeAppStyle());
    // Menus and titles in a face that covers Chinese.
    application.setFont(uiFont(12));
}

}  // namespace fw
