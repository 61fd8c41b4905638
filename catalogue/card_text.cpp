#include "catalogue/card_text.h"

#include <string_view>

#include "platform/framework.h"

using namespace fw;

CardText LoadCardText(WORD card)
{
    HINSTANCE module = AfxGetInstanceHandle();
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(card), RT_RCDATA);
    const void* bytes = LockResource(LoadResource(module, resource));
    if (!bytes)
        return {};
    const std::string_view text(static_cast<const char*>(bytes), SizeofResource(module, resource));
    constexpr std::string_view kSeparator = "\n\f\n";
    const auto at = text.find(kSeparator);
    if (at == std::string_view::npos)
        return {};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + kSeparator.size()))};
}
