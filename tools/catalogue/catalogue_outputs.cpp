#include "catalogue_outputs.h"

#include <functional>

namespace catalogue {

namespace {

const std::string kWrittenBy = "written by the build from res/cards/cards.tsv; do not edit.";

// A resource-script string: quotes doubled, backslash, CR and LF escaped.
std::string quoted(const std::string& label) {
    std::string out = "\"";
    for (const char c : label) {
        if (c == '"')
            out += "\"\"";
        else if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

void writeItems(const std::vector<TopicItem>& items, int depth, std::string& out) {
    const std::string indent(4 * depth, ' ');
    out += std::string(4 * (depth - 1), ' ') + "BEGIN\n";
    for (const TopicItem& item : items) {
        if (item.popup) {
            out += indent + "POPUP " + quoted(item.label) + "\n";
            writeItems(item.children, depth + 1, out);
        } else {
            out += indent + "MENUITEM " + quoted(item.label) + ", " + std::to_string(item.command) + "\n";
        }
    }
    out += std::string(4 * (depth - 1), ' ') + "END\n";
}

} // namespace

std::string menuScript(const std::vector<TopicItem>& bar) {
    std::string out = "// The topic menu, " + kWrittenBy + "\nIDR_TOPIC_MENU MENU\n";
    writeItems(bar, 1, out);
    return out;
}

std::string commandTable(const std::vector<CardRow>& rows) {
    std::string out = "// Catalogue rows (CardCommand), one per topic-menu entry, in menu order,\n// " + kWrittenBy +
                      "\n// The including program defines CARD_COMMAND(command, card) first.\n";
    for (const CardRow& row : rows)
        if (row.command)
            out += "CARD_COMMAND(" + std::to_string(*row.command) + ", " + std::to_string(row.number) + ")\n";
    return out;
}

std::string flatMenu(const std::vector<TopicItem>& bar) {
    std::string out = "depth\tkind\tcommand\tcard\tlabel\n";
    const std::function<void(const std::vector<TopicItem>&, int)> walk = [&](const auto& items, int depth) {
        for (const TopicItem& item : items) {
            out += std::to_string(depth) + (item.popup ? "\tpopup\t\t\t" : "\tentry\t" + std::to_string(item.command) +
                                                                          "\t" + std::to_string(item.card) + "\t");
            out += spelledPath({item.label}) + "\n";
            walk(item.children, depth + 1);
        }
    };
    walk(bar, 1);
    return out;
}

} // namespace catalogue
