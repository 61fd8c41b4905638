// Window, dialog and control styles: the standard values, one set for the
// resource scripts (the resource compiler knows none of them by name) and
// for the backends that read them back from the templates. Macros, as
// resource scripts can take nothing else.
#pragma once

#define WS_POPUP            0x80000000L
#define WS_CHILD            0x40000000L
#define WS_VISIBLE          0x10000000L
#define WS_CAPTION          0x00C00000L
#define WS_SYSMENU          0x00080000L
#define WS_THICKFRAME       0x00040000L
#define WS_GROUP            0x00020000L
#define WS_TABSTOP          0x00010000L
// The same bits as WS_GROUP and WS_TABSTOP, read on top-level windows.
#define WS_MINIMIZEBOX      0x00020000L
#define WS_MAXIMIZEBOX      0x00010000L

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
#define SS_RIGHT            0x0002L
#define SS_ICON             0x0003L
#define SS_BITMAP           0x000EL
#define SS_TYPEMASK         0x001FL
#define SS_NOPREFIX         0x0080L
#define SS_NOTIFY           0x0100L
#define SS_CENTERIMAGE      0x0200L

#define BS_DEFPUSHBUTTON    0x0001L
#define BS_TYPEMASK         0x000FL

#define WS_BORDER           0x00800000L
#define WS_VSCROLL          0x00200000L
#define WS_HSCROLL          0x00100000L

#define ES_LEFT             0x0000L
#define ES_AUTOHSCROLL      0x0080L

#define LBS_NOTIFY          0x0001L
#define LBS_NOINTEGRALHEIGHT 0x0100L
