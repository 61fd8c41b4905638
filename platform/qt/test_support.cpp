#include "platform/test_support.h"

#include "platform/dialog_units.h"
#include "platform/qt/backend.h"

namespace fw::test {

HBITMAP staticImage(HWND control)
{
    return control && control->kind == WindowKind::Static ? control->bitmap : nullptr;
}

RECT dialogUnitsToPixels(HWND hWnd, const RECT& units)
{
    const DialogBaseUnits base{hWnd->baseUnitX, hWnd->baseUnitY};
    return {unitsToPixelsX(units.left, base), unitsToPixelsY(units.top, base), unitsToPixelsX(units.right, base),
            unitsToPixelsY(units.bottom, base)};
}

int openDialogCount() { return static_cast<int>(liveDialogs().size()); }

HWND openDialog(int index) { return liveDialogs().at(static_cast<std::size_t>(index)); }

}  // namespace fw::test
