#include "known_touching_ink.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace cardraster {

KnownTouchingInk readKnownTouchingInk(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    KnownTouchingInk known;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        int card = 0;
        std::string deck, rest;
        if (!(words >> card)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        } else if ((words >> deck) && (deck == "1x" || deck == "2x") && !(words >> rest)) {
            known.insert({card, deck == "1x" ? 1 : 2});
            continue;
        }
        throw std::runtime_error(path + ":" + std::to_string(number) + ": expected a card number and 1x or 2x");
    }
    return known;
}

TouchingInkVerdict judgeTouchingInk(const std::map<int, std::vector<std::string>>& touching,
                                    const KnownTouchingInk& known, int scale, const std::string& deck) {
    TouchingInkVerdict verdict;
    for (const auto& [card, messages] : touching) {
        if (known.count({card, scale})) {
            ++verdict.known;
            continue;
        }
        for (const std::string& m : messages) verdict.faults.push_back("card " + std::to_string(card) + deck + ": " + m);
    }
    for (const auto& [card, s] : known)
        if (s == scale && !touching.count(card))
            verdict.faults.push_back("card " + std::to_string(card) + deck +
                                     ": listed as known to touch, but its ink touches nowhere; take it off the list");
    return verdict;
}

} // namespace cardraster
