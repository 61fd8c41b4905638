// This process's memory figures, as the kernel reports them.
#pragma once

// The value of a "<field>: <n> kB" line of /proc/self/status (VmRSS,
// VmHWM, ...), in KiB; -1 if there is no such line.
long procStatusKb(const char* field);
