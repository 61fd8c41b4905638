// Dialog templates, as the window layer builds every dialog from one.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/resources/dialog_template.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Help id, styles and id (4 bytes each), position and size (2 bytes each),
// then an empty class, an empty text and the creation-data count.
constexpr std::size_t kSmallestItem = 4 * 4 + 4 * 2 + 3 * 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto dialog = fw::res::parseDialogTemplate(std::span(data, size));
    if (!dialog)
        return 0;
    // The item count is untrusted: only the data may bound how many items exist.
    FUZZ_CHECK(dialog->items.size() * kSmallestItem <= size);
    std::size_t creationBytes = 0;
    for (const auto& item : dialog->items)
        creationBytes += item.creationData.size();
    FUZZ_CHECK(creationBytes <= size);
    return 0;
}
