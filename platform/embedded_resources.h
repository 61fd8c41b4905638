// The compiled resources an executable embeds (quilane_embed_resources in
// res/CMakeLists.txt). The entry point opens them as the program's module;
// an executable that includes this header links one such object.
#pragma once

#include <cstdint>
#include <span>

extern "C" const std::uint8_t quilane_res_begin[];
extern "C" const std::uint8_t quilane_res_end[];

namespace fw {

inline std::span<const std::uint8_t> embeddedResources() { return {quilane_res_begin, quilane_res_end}; }

}  // namespace fw
