#include "platform/cstring.h"

#include "platform/app.h"
#include "platform/module.h"
#include "platform/resources/string_table.h"
#include "platform/utf8.h"

namespace fw {

BOOL CString::LoadString(UINT nID)
{
    const Module* module = moduleOf(AfxGetResourceHandle());
    auto text = module ? res::loadString(module->index, static_cast<WORD>(nID)) : std::nullopt;
    m_text = text ? toUtf8(*text) : std::string();
    return !m_text.empty();
}

}  // namespace fw
