// Seams and counters the tests use to observe the platform layer.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/win_types.h"

namespace fw::test {

// Bitmap objects created and not yet deleted.
int liveBitmapCount();

// Replaces the desktop's opener for web addresses; an empty function restores it.
void setUrlOpener(std::function<void(const std::string&)> opener);

// The pointer set on the window that handled the latest mouse message:
// the resource's icon handle, or null for the window's own arrow.
HCURSOR currentCursor();

// The image a static control shows, or null.
HBITMAP staticImage(HWND control);

// Dialog units of dialog `hWnd` to pixels, as its controls were placed.
RECT dialogUnitsToPixels(HWND hWnd, const RECT& units);

// Makes `resFile` the program's resources from now on (it must outlive its
// use); false, and nothing changed, when it is not a readable resource file.
bool useResources(std::span<const std::uint8_t> resFile);

// True once the dialog has been told to end.
bool isEnding(HWND dialog);

// The dialogs now open, newest last.
int openDialogCount();
HWND openDialog(int index);

}  // namespace fw::test
