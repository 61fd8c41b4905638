#include "catalogue_table.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace catalogue {

namespace {

const std::string kSeparator = " > ";
const std::string kNone = "-";

class RowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

int number(const std::string& field, const char* what, int lowest, int highest) {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(field, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (field.empty() || used != field.size() || field[0] == '+' || field[0] == '-' || value < lowest ||
        value > highest)
        throw RowError(std::string("bad ") + what + " \"" + field + "\"");
    return value;
}

std::string unescaped(const std::string& spelled) {
    std::string label;
    for (std::size_t i = 0; i < spelled.size(); ++i) {
        const char c = spelled[i];
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw RowError("a control character in label \"" + spelled + "\"; write \\r or \\n");
        if (c != '\\') {
            label += c;
            continue;
        }
        const char next = i + 1 < spelled.size() ? spelled[i + 1] : '\0';
        if (next == 'r')
            label += '\r';
        else if (next == 'n')
            label += '\n';
        else if (next == '\\')
            label += '\\';
        else
            throw RowError("unknown escape in label \"" + spelled + "\" (\\r, \\n and \\\\ are known)");
        ++i;
    }
    return label;
}

std::vector<std::string> menuPath(const std::string& field) {
    std::vector<std::string> labels;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = field.find(kSeparator, start);
        const std::string spelled = field.substr(start, at - start);
        if (spelled.empty()) throw RowError("an empty label in menu path \"" + field + "\"");
        labels.push_back(unescaped(spelled));
        if (at == std::string::npos) return labels;
        start = at + kSeparator.size();
    }
}

CardRow parseRow(const std::string& line) {
    const auto f = splitTabs(line);
    if (f.size() != 7)
        throw RowError(std::to_string(f.size()) + " fields, not 7 (number, width, height, bits, colours, "
                       "command, menu path)");
    CardRow row;
    row.number = number(f[0], "card number", 1, 0xFFFF);
    row.width = number(f[1], "width", 1, 0xFFFF);
    row.height = number(f[2], "height", 1, 0xFFFF);
    row.bitsPerPixel = number(f[3], "depth", 1, 24);
    if (row.bitsPerPixel != 1 && row.bitsPerPixel != 24) throw RowError("depth " + f[3] + ", not 1 or 24");
    row.coloursUsed = number(f[4], "colour count", 0, 2);
    if (f[5] != kNone && f[6] == kNone) throw RowError("a command without a menu path");
    if (f[5] == kNone && f[6] != kNone) throw RowError("a menu path without a command");
    if (f[5] != kNone) {
        row.command = static_cast<std::uint16_t>(number(f[5], "command", 1, 0xFFFF));
        row.menuPath = menuPath(f[6]);
    }
    return row;
}

} // namespace

std::vector<CardRow> parseCatalogueTable(std::istream& in, const std::string& name) {
    std::vector<CardRow> rows;
    std::map<int, int> cardLine, commandLine;
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (line.empty() || line[0] == '#') continue;
        const std::string at = name + ":" + std::to_string(lineNumber) + ": ";
        try {
            CardRow row = parseRow(line);
            row.line = lineNumber;
            if (const auto [it, added] = cardLine.emplace(row.number, lineNumber); !added)
                throw RowError("card " + std::to_string(row.number) + " is listed twice (first on line " +
                               std::to_string(it->second) + ")");
            if (row.command)
                if (const auto [it, added] = commandLine.emplace(*row.command, lineNumber); !added)
                    throw RowError("command " + std::to_string(*row.command) +
                                   " is given twice (first on line " + std::to_string(it->second) + ")");
            rows.push_back(std::move(row));
        } catch (const RowError& e) {
            throw std::runtime_error(at + e.what());
        }
    }
    return rows;
}

std::vector<CardRow> readCatalogueTable(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    return parseCatalogueTable(in, path);
}

std::string spelledPath(const std::vector<std::string>& menuPath) {
    std::string out;
    for (const std::string& label : menuPath) {
        if (!out.empty()) out += kSeparator;
        for (const char c : label) {
            if (c == '\r')
                out += "\\r";
            else if (c == '\n')
                out += "\\n";
            else if (c == '\\')
                out += "\\\\";
            else
                out += c;
        }
    }
    return out;
}

} // namespace catalogue
