#include "platform/qt/backend.h"
#include "platform/test_support.h"

#include <cstdint>
#include <span>

extern "C" const std::uint8_t quilane_res_begin[];
extern "C" const std::uint8_t quilane_res_end[];

namespace fw {

Module& mainModule()
{
    // An unreadable resource file leaves the index empty: every load then fails.
    static Module module{res::ResourceIndex::parse(std::span<const std::uint8_t>(
                                                       quilane_res_begin, quilane_res_end))
                             .value_or(res::ResourceIndex{})};
    return module;
}

Module* moduleOf(HINSTANCE hInstance)
{
    return hInstance == &mainModule() ? hInstance : nullptr;
}

HINSTANCE AfxGetInstanceHandle() { return &mainModule(); }
HINSTANCE AfxGetResourceHandle() { return &mainModule(); }

namespace test {
bool useResources(std::span<const std::uint8_t> resFile)
{
    auto index = res::ResourceIndex::parse(resFile);
    if (!index)
        return false;
    mainModule().index = std::move(*index);
    return true;
}
}  // namespace test

QImage imageFromResource(const res::Image& image)
{
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        const std::uint32_t* src = image.argb.data() + static_cast<std::size_t>(y) * image.width;
        std::copy(src, src + image.width, line);
    }
    return out;
}

}  // namespace fw
