/*
 * Expands the rows of the included .def list into the command table and derives its count from it.
 */
#include "catalogue/card_command.h"

const CardCommand kCardCommands[] = {
#define CARD_COMMAND(command, card) {command, card},
#include "catalogue/card_commands.def"
#undef CARD_COMMAND
};

const std::size_t kCardCommandCount = sizeof(kCardCommands) / sizeof(kCardCommands[0]);

