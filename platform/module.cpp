#include "platform/module.h"

#include "platform/app.h"

namespace fw {

namespace {
HINSTANCE g_programModule = nullptr;
}

std::unique_ptr<Module> openModule(std::span<const std::uint8_t> resFile)
{
    auto index = res::ResourceIndex::open(resFile);
    if (!index)
        return nullptr;
    return std::make_unique<Module>(Module{std::move(*index)});
}

void setProgramModule(HINSTANCE module) { g_programModule = module; }

HINSTANCE AfxGetInstanceHandle() { return g_programModule; }
HINSTANCE AfxGetResourceHandle() { return g_programModule; }

}  // namespace fw
