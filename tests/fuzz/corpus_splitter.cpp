// Splits compiled .res files into a fuzz corpus: each resource's data goes to
// the corpus of the target that decodes its type, and each resource also
// becomes a small .res file of its own for the target that walks .res files,
// next to a copy of every whole file.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/resources/accelerator_table.h"
#include "platform/resources/resource_index.h"

namespace {

namespace fs = std::filesystem;
using namespace fw::res;

struct Corpus {
    const char* target;
    std::vector<std::uint16_t> types;
};

const std::vector<Corpus> kCorpora = {
    {"dialog_template", {kTypeDialog}},
    {"menu_template", {kTypeMenu}},
    {"accelerator_table", {kTypeAccelerator}},
    {"string_table", {kTypeString}},
    {"icon_group", {kTypeGroupIcon, kTypeGroupCursor}},
    {"icon_image", {kTypeIcon, kTypeCursor}},
    {"dib", {kTypeBitmap}},
    {"version_info", {kTypeVersion}},
};

class ResWriter {
public:
    // Every .res file opens with an empty entry of type 0 and name 0.
    ResWriter() { entry(0, 0, 0, {}); }

    void entry(std::uint16_t type, std::uint16_t id, std::uint16_t language, std::span<const std::uint8_t> data)
    {
        constexpr std::uint32_t kHeaderSize = 32;  // with an ordinal type and name
        u32(static_cast<std::uint32_t>(data.size()));
        u32(kHeaderSize);
        u16(0xFFFF);
        u16(type);
        u16(0xFFFF);
        u16(id);
        u32(0);  // data version
        u16(0);  // memory flags
        u16(language);
        u32(0);  // version
        u32(0);  // characteristics
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        while (bytes_.size() % 4 != 0)
            bytes_.push_back(0);
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    void u16(std::uint16_t v)
    {
        bytes_.push_back(static_cast<std::uint8_t>(v));
        bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v)
    {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }

    std::vector<std::uint8_t> bytes_;
};

void write(const fs::path& path, std::span<const std::uint8_t> data)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::uint8_t> read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Corpus files are named after their file, type and id, e.g. quilane-5-100.
void split(const fs::path& resFile, const fs::path& root)
{
    const auto file = read(resFile);
    const auto index = ResourceIndex::parse(file);
    if (!index)
        throw std::runtime_error(resFile.string() + " is not a .res file");
    const std::string stem = resFile.stem().string();
    const fs::path walks = root / "resource_index";
    for (const Corpus& corpus : kCorpora) {
        for (const std::uint16_t type : corpus.types) {
            for (const std::uint16_t id : index->ids(type)) {
                const auto data = *index->find(type, id);
                const std::string name = stem + "-" + std::to_string(type) + "-" + std::to_string(id);
                write(root / corpus.target / name, data);
                ResWriter single;
                single.entry(type, id, kLangChineseSimplified, data);
                write(walks / (name + ".res"), single.bytes());
            }
        }
    }
    write(walks / (stem + ".res"), file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " <corpus folder> <file.res>...\n";
        return 2;
    }
    try {
        const fs::path root = argv[1];
        // Start afresh, so that files of resources since removed do not linger.
        fs::remove_all(root);
        fs::create_directories(root / "resource_index");
        for (const Corpus& corpus : kCorpora)
            fs::create_directories(root / corpus.target);
        for (int i = 2; i < argc; ++i)
            split(argv[i], root);
        // A corpus left empty would make its replay and its fuzzing prove nothing.
        for (const Corpus& corpus : kCorpora) {
            if (fs::is_empty(root / corpus.target))
                throw std::runtime_error(std::string("no resource is decoded by ") + corpus.target);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
