/*
 * Measures start-up from the launch stamp in the environment to the watched widget's first paint
 * event. The constructor reads the stamp; the event filter, once installed on the application,
 * takes the time and queues the printing and closing for a later turn of the event loop.
 */
#include "first_paint_probe.h"

#include <QEvent>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "proc_status.h"

namespace {

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

FirstPaintProbe::FirstPaintProbe(std::function<bool(const QObject*)> isWatched, std::function<void()> close)
    : m_isWatched(std::move(isWatched)), m_close(std::move(close))
{
    const char* stamp = std::getenv("QUILANE_LAUNCH_NS");
    if (!stamp) {
        std::fputs("QUILANE_LAUNCH_NS is not set: start this program through quilane_startup_comparison\n", stderr);
        std::exit(2);
    }
    m_launchNs = std::strtoll(stamp, nullptr, 10);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    // The flag is tested first, so later paints neither print again nor call the callback.
    if (!m_seen && event->type() == QEvent::Paint && m_isWatched(watched)) {
        m_seen = true;
        // Taken before the dump below, whose own cost would otherwise count as start-up time.
        const std::int64_t elapsedUs = (monotonicNs() - m_launchNs) / 1000;
        // Under callgrind: the instructions from launch to here.
        CALLGRIND_DUMP_STATS_AT("first paint");
        // Peak memory once the frame is painted and flushed.
        QTimer::singleShot(0, this, [this, elapsedUs] {
            std::printf("first-paint-us %lld\npeak-rss-kb %ld\n", static_cast<long long>(elapsedUs),
                        procStatusKb("VmHWM"));
            std::fflush(stdout);
            m_close();
        });
    }
    // The event still reaches the widget, so the frame gets painted.
    return false;
}
