/*
 * Finds a field's line in /proc/self/status; including the colon keeps a name from matching a
 * longer one.
 */
#include "proc_status.h"

#include <fstream>
#include <string>

long procStatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ':';
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::stol(line.substr(prefix.size()));
    return -1;
}
