/*
 * Queues Qt's messages while the application object is being made, then replays them in order
 * through the handler that was installed before. A fatal message is not queued: it ends the
 * process with one line on stderr, worded from the environment, and the queue is dropped.
 */
#include "platform/qt/missing_display.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fw {

namespace {

// QMessageLogContext cannot be copied, so its fields are kept one by one.
struct HeldMessage {
    QtMsgType type;
    // Qt's file, function and category names are static strings.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

const char* nonEmptyVariable(const char* name)
{
    const char* value = std::getenv(name);
    // Set but empty counts as unset.
    return value && *value ? value : nullptr;
}

void reportAndExit()
{
    const char* const advice = "; run it on a desktop, or without one under Xvfb: xvfb-run -a quilane";
    // Tested first because it overrides Qt's choice of platform: with xcb here and DISPLAY=:0, xcb
    // is reported.
    if (const char* platform = nonEmptyVariable("QT_QPA_PLATFORM"))
        std::fprintf(stderr, "quilane: cannot open a window with QT_QPA_PLATFORM=%s%s\n", platform, advice);
    else if (const char* display = nonEmptyVariable("DISPLAY"))
        std::fprintf(stderr, "quilane: cannot open the display %s%s\n", display, advice);
    else
        std::fprintf(stderr, "quilane: no display to open the window on (DISPLAY is not set)%s\n", advice);
    // Not exit(): the half-made application object must not be torn down.
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Must not return, or Qt would go on to abort.
    if (type == QtFatalMsg)
        reportAndExit();
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

void catchMissingDisplay() { previousHandler = qInstallMessageHandler(holdMessage); }

void displayOpened()
{
    // Restored before the replay, so a message logged meanwhile cannot grow the vector being
    // looped over.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages)
        previousHandler(message.type, QMessageLogContext(message.file, message.line, message.function, message.category),
                        message.text);
    heldMessages.clear();
}

}  // namespace fw
