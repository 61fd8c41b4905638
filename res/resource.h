// Resource identifiers shared by the resource script and the code.
#pragma once

#define IDD_ABOUTBOX            100
#define IDS_ABOUTBOX            101
#define IDD_QUILANE10_DIALOG    102
#define IDR_MAINFRAME           128
#define IDR_TOPIC_MENU          129
#define IDB_INTRODUCTION        472
#define IDC_LINK                470
#define IDC_LINK_CURSOR         470
#define IDC_PICTURE             1002
#define IDM_ABOUTBOX            0x0010
