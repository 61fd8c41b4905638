// Modules: the compiled resources a program is built with. The program's
// entry point hands its module to the platform before the application
// object starts; every resource load goes to it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/win_types.h"

namespace fw {

struct Module {
    virtual ~Module() = default;
    // Data of resource (type, id): the entry in the program's language
    // (Chinese, PRC) if present, else any entry of that type and id.
    virtual std::optional<std::span<const std::uint8_t>> find(WORD type, WORD id) const = 0;
};

// A module reading compiled resource file `resFile`, which must outlive it;
// null when it does not open like one. Entries are read as they are asked
// for, so start-up reads only the resources ahead of what it loads.
std::unique_ptr<Module> openModule(std::span<const std::uint8_t> resFile);

// Makes `module` (which must outlive its use) the running program's: the
// module AfxGetInstanceHandle and AfxGetResourceHandle answer.
void setProgramModule(HINSTANCE module);

// The module `hInstance` names, or null.
inline Module* moduleOf(HINSTANCE hInstance) { return hInstance; }

}  // namespace fw
