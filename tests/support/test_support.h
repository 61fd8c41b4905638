// Inspection helpers and doubles that the tests use to observe the
// platform layer. Linked into tests and benchmarks only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/url_opener.h"
#include "platform/win_types.h"

namespace fw::test {

// Bitmap objects created and not yet deleted.
int liveBitmapCount();

// While it lives, ShellExecuteA hands web addresses to it instead of the desktop.
class RecordedUrls final : public UrlOpener {
public:
    RecordedUrls() { setUrlOpener(this); }
    ~RecordedUrls() override { setUrlOpener(nullptr); }
    RecordedUrls(const RecordedUrls&) = delete;
    RecordedUrls& operator=(const RecordedUrls&) = delete;

    bool open(const std::string& url) override
    {
        urls.push_back(url);
        return true;
    }
    std::vector<std::string> urls;
};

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
