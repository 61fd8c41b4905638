// Resource identifiers shared by the resource script and the code.
#pragma once

#define IDD_ABOUTBOX            100
#define IDS_ABOUTBOX            101
#define IDS_INTRODUCTION        102
#define IDD_QUILANE10_DIALOG    102
#define IDD_SEARCH              103
#define IDR_MAINFRAME           128
#define IDR_TOPIC_MENU          129
#define IDB_INTRODUCTION        472
#define IDC_LINK                470
#define IDC_LINK_CURSOR         470
#define IDC_PICTURE             1002
#define IDC_SEARCH_QUERY        1003
#define IDC_SEARCH_RESULTS      1004
#define ID_EDIT_COPY            0xE122
#define ID_EDIT_FIND            0xE123
#define IDM_ABOUTBOX            0x0010
