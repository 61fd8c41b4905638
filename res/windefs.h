// Style and language constants for the resource script. The resource
// compiler knows none of them by name; the values are the standard ones.
#pragma once

#define WS_POPUP            0x80000000L
#define WS_CHILD            0x40000000L
#define WS_VISIBLE          0x10000000L
#define WS_CAPTION          0x00C00000L
#define WS_SYSMENU          0x00080000L
#define WS_THICKFRAME       0x00040000L
#define WS_GROUP            0x00020000L
#define WS_TABSTOP          0x00010000L

#define WS_EX_TRANSPARENT   0x00000020L
#define WS_EX_WINDOWEDGE    0x00000100L
#define WS_EX_CLIENTEDGE    0x00000200L
#define WS_EX_APPWINDOW     0x00040000L

#define DS_3DLOOK           0x0004L
#define DS_FIXEDSYS         0x0008L
#define DS_SETFONT          0x0040L
#define DS_MODALFRAME       0x0080L

#define SS_LEFT             0x0000L
#define SS_CENTER           0x0001L
#define SS_ICON             0x0003L
#define SS_BITMAP           0x000EL
#define SS_NOPREFIX         0x0080L
#define SS_CENTERIMAGE      0x0200L

#define IDOK                1
#define IDC_STATIC          (-1)

#define LANG_CHINESE                0x04
#define SUBLANG_CHINESE_SIMPLIFIED  0x02

#define VS_FF_DEBUG         0x1L
#define VOS_NT_WINDOWS32    0x40004L
#define VFT_APP             0x1L
#define VFT2_UNKNOWN        0x0L
