#include "platform/module.h"

#include "platform/app.h"
#include "platform/resources/resource_index.h"

namespace fw {

namespace {

HINSTANCE g_programModule = nullptr;

class ResFileModule final : public Module {
public:
    explicit ResFileModule(res::ResourceIndex index) : index_(std::move(index)) {}
    std::optional<std::span<const std::uint8_t>> find(WORD type, WORD id) const override { return index_.find(type, id); }

private:
    res::ResourceIndex index_;
};

}  // namespace

std::unique_ptr<Module> openModule(std::span<const std::uint8_t> resFile)
{
    auto index = res::ResourceIndex::open(resFile);
    if (!index)
        return nullptr;
    return std::make_unique<ResFileModule>(std::move(*index));
}

void setProgramModule(HINSTANCE module) { g_programModule = module; }

HINSTANCE AfxGetInstanceHandle() { return g_programModule; }
HINSTANCE AfxGetResourceHandle() { return g_programModule; }

}  // namespace fw
