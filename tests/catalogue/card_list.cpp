/*
 * Turns the text of the card list into CardListing records in file order, passing over empty lines
 * and those starting with #. The first row that fails a check throws, so a caller gets the whole
 * list or nothing.
 */
#include "card_list.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::vector<CardListing> readCardList(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<CardListing> cards;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        CardListing card;
        // Held as an int until its range is checked, because the cast to 16 bits would turn 65537
        // into card 1.
        int number = 0;
        if (!(fields >> number >> card.width >> card.height >> card.bits >> card.coloursUsed))
            throw std::runtime_error("malformed card list row: " + line);
        fields.ignore(1);  // the tab before the path, which holds blanks itself
        std::getline(fields, card.menuPath);
        if (number < 1 || number > 0xFFFF || card.width < 1 || card.height < 1 || (card.bits != 1 && card.bits != 24))
            throw std::runtime_error("malformed card list row: " + line);
        card.number = static_cast<std::uint16_t>(number);
        cards.push_back(card);
    }
    return cards;
}
