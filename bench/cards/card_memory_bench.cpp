// 100,000 ShowCard calls, cycling through the menu cards, each followed by
// a synchronous repaint: resident memory at the start, every 20,000 calls
// and at the end, with the count of live bitmaps, which must stay at one.
#include <cstdio>

#include "card_bench_window.h"
#include "support/test_support.h"
#include "proc_status.h"

using namespace fw;

namespace {

constexpr int kCalls = 100'000;
constexpr int kEvery = 20'000;

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<WORD> cards = menuCards();
    return runInMainWindow(argc, argv, [&](CardBenchWindow& w) {
        std::printf("%d ShowCard calls with a repaint each, cycling through the %zu menu cards, Qt offscreen:\n\n",
                    kCalls, cards.size());
        std::printf("  %9s %12s %18s %14s\n", "calls", "RSS (KiB)", "since start (KiB)", "live bitmaps");
        const long start = procStatusKb("VmRSS");
        long firstCheckpoint = 0, rss = start;
        auto row = [&](int calls) {
            rss = procStatusKb("VmRSS");
            std::printf("  %9d %12ld %+18ld %14d\n", calls, rss, rss - start, test::liveBitmapCount());
            std::fflush(stdout);
        };
        row(0);
        for (int call = 1; call <= kCalls; ++call) {
            w.ShowCard(cards[static_cast<std::size_t>(call - 1) % cards.size()]);
            w.repaintPicture();
            if (call % kEvery == 0)
                row(call);
            if (call == kEvery)
                firstCheckpoint = rss;
        }
        // The first pass over the cards sizes the heap for the largest picture.
        std::printf("\n  from %d to %d calls the RSS changed by %+ld KiB\n\n", kEvery, kCalls, rss - firstCheckpoint);
    });
}
