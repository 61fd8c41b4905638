// ShowCard on every menu card in turn, each followed by a synchronous
// repaint of the picture area, against handing the control an already
// decoded picture of the same card: time per card (median and worst, each
// card's own figure the median of several passes), then instructions per
// card from a second run of this program under callgrind.
//   quilane_card_display_bench               times, then instruction counts
//   quilane_card_display_bench --counted     the counted run (callgrind's side)
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "callgrind_dumps.h"
#include "card_bench_window.h"
#include "child_process.h"

using namespace fw;

namespace {

constexpr int kPasses = 5;
constexpr int kCallgrindTimeoutMs = 600'000;
const char* const kShowCard = "ShowCard";
const char* const kDecoded = "decoded";

// Hands the control `picture`, keeping ownership; answers the one it showed.
HBITMAP setPicture(CardBenchWindow& w, HBITMAP picture)
{
    return reinterpret_cast<HBITMAP>(
        SendMessageA(w.picture(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture)));
}

// The cards decoded up front, for the reference: one bitmap each, ours to free.
class DecodedCards {
public:
    explicit DecodedCards(const std::vector<WORD>& cards)
    {
        for (WORD card : cards)
            m_bitmaps.push_back(LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(card)));
    }
    ~DecodedCards()
    {
        for (HBITMAP b : m_bitmaps)
            DeleteObject(b);
    }
    DecodedCards(const DecodedCards&) = delete;
    DecodedCards& operator=(const DecodedCards&) = delete;
    HBITMAP operator[](std::size_t i) const { return m_bitmaps[i]; }

private:
    std::vector<HBITMAP> m_bitmaps;
};

// Runs `show(i)` for each card; the control ends up holding a decoded
// picture, so the card ShowCard left there is freed first and none is
// left behind.
template <typename Show>
void withDecodedPictures(CardBenchWindow& w, const Show& show)
{
    if (HBITMAP loaded = setPicture(w, nullptr))
        DeleteObject(loaded);
    show();
    setPicture(w, nullptr);
}

struct PerCard {
    std::vector<double> microseconds;  // one figure per card: the median of its passes
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Times `step(i)` for every card, `kPasses` times after one warm-up pass.
template <typename Step>
PerCard timeEachCard(std::size_t count, const Step& step)
{
    std::vector<std::vector<double>> samples(count);
    for (int pass = 0; pass <= kPasses; ++pass) {
        for (std::size_t i = 0; i < count; ++i) {
            const auto start = std::chrono::steady_clock::now();
            step(i);
            const auto end = std::chrono::steady_clock::now();
            if (pass > 0)
                samples[i].push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    PerCard result;
    for (const auto& s : samples)
        result.microseconds.push_back(median(s));
    return result;
}

void timeCards(CardBenchWindow& w, const std::vector<WORD>& cards)
{
    const PerCard shown = timeEachCard(cards.size(), [&](std::size_t i) {
        w.ShowCard(cards[i]);
        w.repaintPicture();
    });
    PerCard decoded;
    {
        DecodedCards pictures(cards);
        withDecodedPictures(w, [&] {
            decoded = timeEachCard(cards.size(), [&](std::size_t i) {
                setPicture(w, pictures[i]);
                w.repaintPicture();
            });
        });
    }

    auto report = [&](const char* what, const PerCard& p) {
        const auto worst = std::max_element(p.microseconds.begin(), p.microseconds.end());
        const WORD card = cards[static_cast<std::size_t>(worst - p.microseconds.begin())];
        std::printf("  %-34s %9.1f %9.1f  (card %u)\n", what, median(p.microseconds), *worst, card);
    };
    std::printf("Time per card (us; each card's figure is the median of %d passes):\n", kPasses);
    std::printf("  %-34s %9s %9s\n", "", "median", "worst");
    report("ShowCard + repaint", shown);
    report("decoded picture + repaint", decoded);
    std::vector<double> difference;
    for (std::size_t i = 0; i < cards.size(); ++i)
        difference.push_back(shown.microseconds[i] - decoded.microseconds[i]);
    std::printf("  %-34s %9.1f\n\n", "load and decode (the difference)", median(difference));
}

// The counted run: each span once, between callgrind's zeroing and its dump.
void countCards(CardBenchWindow& w, const std::vector<WORD>& cards)
{
    DecodedCards pictures(cards);
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (WORD card : cards) {
        w.ShowCard(card);
        w.repaintPicture();
    }
    CALLGRIND_DUMP_STATS_AT(kShowCard);
    withDecodedPictures(w, [&] {
        CALLGRIND_ZERO_STATS;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            setPicture(w, pictures[i]);
            w.repaintPicture();
        }
        CALLGRIND_DUMP_STATS_AT(kDecoded);
    });
    CALLGRIND_STOP_INSTRUMENTATION;
}

void printInstructions(std::size_t cardCount)
{
    try {
        const CallgrindRun run = runUnderCallgrind({std::filesystem::read_symlink("/proc/self/exe"), "--counted"},
                                                   environmentWithout({}), false, kCallgrindTimeoutMs);
        const double shown = static_cast<double>(instructionsOf(run, kShowCard)) / cardCount;
        const double decoded = static_cast<double>(instructionsOf(run, kDecoded)) / cardCount;
        std::printf("Instructions per card (callgrind, one pass, repeatable):\n");
        std::printf("  %-34s %12.0f\n", "ShowCard + repaint", shown);
        std::printf("  %-34s %12.0f\n", "decoded picture + repaint", decoded);
        std::printf("  %-34s %12.0f\n\n", "load and decode (the difference)", shown - decoded);
    } catch (const std::exception& e) {
        std::printf("Instructions per card: not counted (%s)\n\n", e.what());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const bool counted = argc > 1 && std::strcmp(argv[1], "--counted") == 0;
    const std::vector<WORD> cards = menuCards();
    if (counted)
        return runInMainWindow(argc, argv, [&](CardBenchWindow& w) { countCards(w, cards); });

    // QT_SCALE_FACTOR=2 makes the offscreen screen a 200% one, where the
    // cards at twice the resolution are shown.
    const char* ratio = std::getenv("QT_SCALE_FACTOR");
    std::printf("ShowCard on each of the %zu menu cards, Qt offscreen at device pixel ratio %s\n\n", cards.size(),
                ratio ? ratio : "1");
    std::fflush(stdout);
    const int code = runInMainWindow(argc, argv, [&](CardBenchWindow& w) { timeCards(w, cards); });
    if (code == 0)
        printInstructions(cards.size());
    return code;
}
