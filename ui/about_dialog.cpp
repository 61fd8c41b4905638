/*
 * Binds the About box to its dialog template, adding no message handlers.
 */
#include "ui/about_dialog.h"

using namespace fw;

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() = default;

BEGIN_MESSAGE_MAP(CAboutDlg, CDialogEx)
END_MESSAGE_MAP()
