// Narrow text on this platform is UTF-8; resource texts are UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace fw {

// Unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view text);
// A malformed sequence becomes U+FFFD, a byte at a time.
std::u32string toUtf32(std::string_view text);
std::u16string toUtf16(std::string_view text);

// Copies `text` into `out` of `capacity` bytes, NUL-terminated, cut before
// the first character that does not fit whole; answers the bytes copied.
std::size_t copyWholeCharacters(std::string_view text, char* out, std::size_t capacity);

}  // namespace fw
