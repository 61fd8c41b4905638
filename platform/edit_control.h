// CEdit: a single-line edit control object, bound through DDX_Control; its
// text is the window text, and each change reaches the dialog as EN_CHANGE.
#pragma once

#include "platform/wnd.h"

namespace fw {

class CEdit : public CWnd {};

}  // namespace fw
