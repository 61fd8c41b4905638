#include "platform/qt/backend.h"
#include "platform/test_support.h"

#include <cstdint>
#include <cstring>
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

QImage imageFromResource(const res::Image& image, QImage::Format format)
{
    QImage out(image.width, image.height, format);
    const auto rowBytes = static_cast<std::size_t>(image.width) * sizeof(std::uint32_t);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(out.scanLine(y), image.argb.data() + static_cast<std::size_t>(y) * image.width, rowBytes);
    return out;
}

}  // namespace fw
