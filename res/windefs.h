// Language, version and dialog constants for the resource script. The
// resource compiler knows none of them by name; the values are the
// standard ones.
#pragma once

#include "platform/window_styles.h"

#define IDOK                1
#define IDC_STATIC          (-1)

#define LANG_CHINESE                0x04
#define SUBLANG_CHINESE_SIMPLIFIED  0x02

#define VS_FF_DEBUG         0x1L
#define VOS_NT_WINDOWS32    0x40004L
#define VFT_APP             0x1L
#define VFT2_UNKNOWN        0x0L
