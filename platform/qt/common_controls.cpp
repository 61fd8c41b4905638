#include "platform/win_api.h"

namespace fw {

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce)
{
    // Our controls need no registration; only the call's shape is checked.
    return picce && picce->dwSize == sizeof(INITCOMMONCONTROLSEX) ? TRUE : FALSE;
}

}  // namespace fw
