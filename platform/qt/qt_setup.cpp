#include "platform/qt/qt_setup.h"

#include <QApplication>
#include <QFont>

namespace fw {

void prepareQt()
{
    // Whole-pixel scaling on a high-density screen keeps 1-bit cards crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void configureApplication(QApplication& application)
{
    application.setQuitOnLastWindowClosed(false);
    // Menus and titles in a face that covers Chinese.
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(12);
    application.setFont(font);
}

}  // namespace fw
