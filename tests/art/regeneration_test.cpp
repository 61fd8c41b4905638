#include "resource_bytes.h"

#include "art_files.h"

namespace {

// The committed files are generated; a change to the drawing that was not
// followed by `cmake --build . --target art` shows up here.
TEST(ArtRegeneration, GeneratorReproducesTheCommittedFiles)
{
    const std::vector<ArtFile> files = generateArtFiles();
    ASSERT_EQ(files.size(), 2u);
    for (const ArtFile& generated : files) {
        const ResourceBytes committed = readResource(generated.name);
        EXPECT_FALSE(committed.bytes.empty()) << generated.name;
        EXPECT_TRUE(committed.bytes == generated.bytes) << generated.name << " differs from a fresh drawing";
    }
}

} // namespace
