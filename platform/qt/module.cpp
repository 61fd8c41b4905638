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
    // An unreadable resource file leaves the index empty: every load then
    // fails. Entries are read as they are asked for, so start-up reads only
    // the resources ahead of the introduction card.
    static Module module{res::ResourceIndex::open(std::span<const std::uint8_t>(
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

QImage imageFromResource(res::Image image, QImage::Format format)
{
    // The QImage takes the pixels over instead of copying them: a card is a
    // few hundred kilobytes, and each fresh buffer costs page faults.
    auto* pixels = new std::vector<std::uint32_t>(std::move(image.argb));
    return QImage(
        reinterpret_cast<uchar*>(pixels->data()), image.width, image.height,
        static_cast<qsizetype>(image.width) * static_cast<qsizetype>(sizeof(std::uint32_t)), format,
        [](void* owned) { delete static_cast<std::vector<std::uint32_t>*>(owned); }, pixels);
}

}  // namespace fw
