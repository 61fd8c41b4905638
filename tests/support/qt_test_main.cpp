// Test entry for widget tests: a headless Qt application at 96 dpi, with
// HOME and the XDG folders in a fresh temporary directory, on the
// resources the test executable embeds.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/embedded_resources.h"
#include "platform/module.h"
#include "platform/qt/qt_setup.h"

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_FONT_DPI", "96", 1);
    QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        unsetenv(var);

    testing::InitGoogleTest(&argc, argv);
    static const std::unique_ptr<fw::Module> module = fw::openModule(fw::embeddedResources());
    if (!module)
        return 1;
    fw::setProgramModule(module.get());
    fw::prepareQt();
    QApplication application(argc, argv);
    fw::configureApplication(application);
    return RUN_ALL_TESTS();
}
