// CStatic: a static control object, bound through DDX_Control.
#pragma once

#include "platform/wnd.h"

namespace fw {

class CStatic : public CWnd {};

}  // namespace fw
