// The main window as the card benchmarks use it: on the program's own
// cards, offscreen unless another Qt platform is chosen, with its card
// display open to them.
#pragma once

#include <functional>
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

// Sets up Qt and the resources, opens the main window, runs `bench` once it
// is up and closes it; answers the exit code for main().
int runInMainWindow(int argc, char** argv, const std::function<void(CardBenchWindow&)>& bench);
