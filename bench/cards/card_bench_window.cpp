#include "card_bench_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "catalogue/card_command.h"
#include "platform/embedded_resources.h"
#include "platform/module.h"
#include "platform/qt/qt_setup.h"
#include "support/test_access.h"

using namespace fw;

namespace {

constexpr int kExposeTimeoutMs = 10'000;

class PaintCounter final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False passes the event on, so the counted widget still paints.
        return false;
    }
};

// A window paints only once the platform has exposed it, which comes after
// showing; until then a repaint would measure nothing.
bool waitUntilPaintable(CardBenchWindow& window)
{
    QWindow* handle = test::widgetOf(window.m_hWnd)->windowHandle();
    QElapsedTimer waited;
    waited.start();
    while (!handle->isExposed() && waited.elapsed() < kExposeTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Paints queued by the exposure are handled before the counter is installed, so it sees the
    // forced repaint alone.
    QCoreApplication::processEvents();
    PaintCounter paints;
    test::widgetOf(window.picture())->installEventFilter(&paints);
    window.repaintPicture();
    // After a timeout the loop ends too, and a window that still cannot paint gives 0 here.
    return paints.count == 1;
}

}  // namespace

HWND CardBenchWindow::picture() { return GetDlgItem(IDC_PICTURE)->m_hWnd; }

void CardBenchWindow::repaintPicture() { test::widgetOf(picture())->repaint(); }

std::vector<WORD> menuCards()
{
    std::vector<WORD> cards;
    for (std::size_t i = 0; i < kCardCommandCount; ++i)
        cards.push_back(kCardCommands[i].card);
    return cards;
}

int runInMainWindow(int argc, char** argv, const std::function<void(CardBenchWindow&)>& bench)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    prepareQt();
    QApplication application(argc, argv);
    configureApplication(application);

    static const std::unique_ptr<Module> module = openModule(embeddedResources());
    if (!module) {
        std::fputs("cannot read the embedded resources\n", stderr);
        return 1;
    }
    setProgramModule(module.get());

    CardBenchWindow window;
    bool painted = false;
    QTimer::singleShot(0, [&] {
        painted = waitUntilPaintable(window);
        if (painted)
            bench(window);
        window.EndDialog(IDCANCEL);
    });
    const bool ended = window.DoModal() == IDCANCEL;
    if (!painted)
        std::fputs("the main window never became paintable\n", stderr);
    return ended && painted ? 0 : 1;
}
