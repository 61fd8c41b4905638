// Writes the application icon and the link cursor into the resource
// directory, and the desktop's icons into the icon directory.
#include "art_files.h"
#include "desktop_icons.h"

#include <cstdio>
#include <fstream>
#include <string>

// Returns 2 for a wrong argument count and 1 at the first file that cannot be written; files
// written before that stay in place.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <resource directory> <desktop icon directory>\n", argv[0]);
        return 2;
    }
    for (const ArtFile& file : generateArtFiles()) {
        const std::string path = std::string(argv[1]) + "/" + file.name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
        // A failed open is caught here too, since a stream that did not open stays in its failed
        // state through the write.
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    for (const DesktopIcon& icon : generateDesktopIcons()) {
        // The size alone names the file, as in 48.png, so sizes must be distinct.
        const std::string path = std::string(argv[2]) + "/" + std::to_string(icon.size) + ".png";
        if (!icon.image.save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
