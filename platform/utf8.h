// Narrow text on this platform is UTF-8; resource texts are UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace fw {

// Unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view text);

}  // namespace fw
