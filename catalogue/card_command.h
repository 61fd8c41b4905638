// The catalogue: which card each topic-menu command shows.
#pragma once

#include <cstddef>

#include "platform/win_types.h"

struct CardCommand {
    fw::WORD command;
    fw::WORD card;
};

// All rows, in menu order.
extern const CardCommand kCardCommands[];
extern const std::size_t kCardCommandCount;
