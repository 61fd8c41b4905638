// The application object: prepares the process and runs the main window.
#pragma once

#include "platform/framework.h"

class CQuilane10App : public fw::CWinApp {
public:
    CQuilane10App();

    fw::BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CQuilane10App theApp;
