// Watches a program's start-up from inside: when the watched widget gets its
// first paint event, the probe notes the time since launch, lets the frame
// finish, prints that time and the process's peak memory, and closes the
// program. The launcher stamps the launch time (CLOCK_MONOTONIC, ns) into
// the environment variable QUILANE_LAUNCH_NS just before it starts us.
//
// Printed lines: "first-paint-us <n>" and "peak-rss-kb <n>". Under
// callgrind the probe also dumps the count so far, named "first paint".
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>

class FirstPaintProbe final : public QObject {
public:
    // Exits the process if the launch stamp is missing.
    FirstPaintProbe(std::function<bool(const QObject*)> isWatched, std::function<void()> close);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QObject*)> m_isWatched;
    std::function<void()> m_close;
    std::int64_t m_launchNs = 0;
    bool m_seen = false;
};
