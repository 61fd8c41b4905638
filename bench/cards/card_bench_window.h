// The main window as the card benchmarks use it: on the benchmarks' cards
// (typeset pictures where they exist, stand-ins elsewhere), offscreen
// unless another Qt platform is chosen, with its card display open to them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/framework.h"
#include "ui/main_dialog.h"

class CardBenchWindow : public CQuilane10Dlg {
public:
    using CQuilane10Dlg::ShowCard;

    fw::HWND picture();
    // Paints the picture area now, as the next frame would.
    void repaintPicture();
};

// The cards the topic menu shows, in menu order.
std::vector<fw::WORD> menuCards();
// True if `card` is a typeset picture, false if it is a stand-in.
bool isTypeset(fw::WORD card);
// "132-140, 142, ..." for a sorted list of card numbers.
std::string cardRanges(const std::vector<fw::WORD>& cards);

// Sets up Qt and the resources, opens the main window, runs `bench` once it
// is up and closes it; answers the exit code for main().
int runInMainWindow(int argc, char** argv, const std::function<void(CardBenchWindow&)>& bench);
