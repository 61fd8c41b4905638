// CString: narrow text as the framework hands it out. Narrow text on this
// platform is UTF-8.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace fw {

class CString {
public:
    CString() = default;
    CString(LPCSTR text) : m_text(text ? text : "") {}
    // Loads string resource `nID`; false (and empty) when there is none.
    BOOL LoadString(UINT nID);
    BOOL IsEmpty() const { return m_text.empty(); }
    operator LPCSTR() const { return m_text.c_str(); }

private:
    std::string m_text;
};

}  // namespace fw
