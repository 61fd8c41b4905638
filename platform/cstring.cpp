#include "platform/cstring.h"

#include "platform/app.h"
#include "platform/module.h"
#include "platform/resources/string_table.h"
#include "platform/utf8.h"

namespace fw {

BOOL CString::LoadString(UINT nID)
{
    const Module* module = moduleOf(AfxGetResourceHandle());
    const res::StringSlot slot = res::stringSlot(static_cast<WORD>(nID));
    const auto block = module ? module->find(res::kTypeString, slot.block) : std::nullopt;
    const auto text = block ? res::stringFromBlock(*block, slot.indexInBlock) : std::nullopt;
    m_text = text ? toUtf8(*text) : std::string();
    return !m_text.empty();
}

}  // namespace fw
