/*
 * Reads a tab-separated table into a map keyed by card number. Each line that is neither empty nor
 * a comment is split into six fields, converted, checked and inserted. The first bad row throws,
 * so a caller gets the whole table or nothing.
 */
#include "card_table.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace cardraster {

std::map<int, CardRow> readCardTable(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::map<int, CardRow> rows;
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        CardRow row;
        std::string number, width, height, bits, colours;
        // The last field has no delimiter, so it takes the rest of the line; an empty one fails
        // the read and counts as missing.
        const bool ok = std::getline(fields, number, '\t') && std::getline(fields, width, '\t') &&
                        std::getline(fields, height, '\t') && std::getline(fields, bits, '\t') &&
                        std::getline(fields, colours, '\t') && std::getline(fields, row.menuPath);
        try {
            if (!ok) throw std::invalid_argument("missing field");
            row.number = std::stoi(number);
            row.width = std::stoi(width);
            row.height = std::stoi(height);
            row.bitsPerPixel = std::stoi(bits);
            row.coloursUsed = std::stoi(colours);
            row.line = lineNumber;
        } catch (const std::exception&) {
            // What std::stoi throws for non-numbers and overflow lands here too, and gains the
            // path and line number.
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": malformed row");
        }
        if (row.width <= 0 || row.height <= 0 || (row.bitsPerPixel != 1 && row.bitsPerPixel != 24))
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": bad size or depth");
        if (!rows.emplace(row.number, row).second)
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": card listed twice");
    }
    return rows;
}

} // namespace cardraster
