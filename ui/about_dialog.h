// The About box: the program's name and version.
#pragma once

#include "platform/framework.h"
#include "res/resource.h"

class CAboutDlg : public fw::CDialogEx {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    enum { IDD = IDD_ABOUTBOX };

    DECLARE_MESSAGE_MAP()
};
