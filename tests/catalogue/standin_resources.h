// The display tests' resources: the program's own, with every card replaced
// by its stand-in (standin_card.h).
#pragma once

#include <QImage>

#include <cstdint>
#include <span>

// The stand-in resource file, read once.
std::span<const std::uint8_t> standInResFile();

// Makes the stand-in file the program's resources; false if it cannot be read.
bool useStandIns();

// How stand-in `number` should look, drawn from its definition rather than
// from the resource file; a null image for a number without a stand-in.
QImage expectedStandIn(std::uint16_t number);
