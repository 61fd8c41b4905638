#include "support/test_support.h"

#include <algorithm>
#include <memory>

#include "platform/dialog_units.h"
#include "platform/gdi_objects.h"
#include "platform/module.h"
#include "platform/resources/resource_index.h"
#include "platform/qt/backend.h"

namespace fw::test {

int liveBitmapCount()
{
    const auto& live = liveGdiObjects();
    return static_cast<int>(
        std::count_if(live.begin(), live.end(), [](GdiObject* o) { return dynamic_cast<Bitmap*>(o) != nullptr; }));
}

HCURSOR currentCursor() { return shownCursor(); }

HBITMAP staticImage(HWND control)
{
    return control && control->kind == WindowKind::Static ? control->bitmap : nullptr;
}

RECT dialogUnitsToPixels(HWND hWnd, const RECT& units)
{
    const DialogBaseUnits base = dialogBaseUnitsOf(qt(hWnd)->font);
    return {unitsToPixelsX(units.left, base), unitsToPixelsY(units.top, base), unitsToPixelsX(units.right, base),
            unitsToPixelsY(units.bottom, base)};
}

bool useResources(std::span<const std::uint8_t> resFile)
{
    // Every entry is checked first, so that a damaged file changes nothing.
    if (!res::ResourceIndex::parse(resFile))
        return false;
    // Modules stay open: bitmaps and icons loaded from one keep pointing at it.
    static std::vector<std::unique_ptr<Module>> opened;
    opened.push_back(openModule(resFile));
    setProgramModule(opened.back().get());
    return true;
}

bool isEnding(HWND dialog) { return dialog && dialog->ended; }

int openDialogCount() { return static_cast<int>(liveDialogs().size()); }

HWND openDialog(int index) { return liveDialogs().at(static_cast<std::size_t>(index)); }

}  // namespace fw::test
