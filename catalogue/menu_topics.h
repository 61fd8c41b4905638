// The topics of a menu, as the search box finds them.
#pragma once

#include <vector>

#include "catalogue/topic_search.h"
#include "platform/menu.h"

// Every command entry under `menu`, depth first in menu order, with its
// path from the menu bar and its card's text. Labels lose their line
// breaks (the one label that has them stands one character a line).
std::vector<Topic> MenuTopics(fw::CMenu& menu);
