#include "ui/main_dialog.h"

#include "ui/about_dialog.h"

using namespace fw;

CQuilane10Dlg::CQuilane10Dlg(CWnd* pParent) : CDialogEx(IDD_QUILANE10_DIALOG, pParent)
{
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
    m_hAccel = LoadAcceleratorsW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    m_nCard = IDB_INTRODUCTION;
}

CQuilane10Dlg::~CQuilane10Dlg() = default;

void CQuilane10Dlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PICTURE, m_picture);
}

BEGIN_MESSAGE_MAP(CQuilane10Dlg, CDialogEx)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_CTLCOLOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_COMMAND(ID_EDIT_FIND, OnEditFind)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
// One command row per catalogue row.
#define CARD_COMMAND(command, card) ON_COMMAND_VALUE(command, static_cast<fw::WORD>(card), ShowCard)
#include "catalogue/card_commands.def"
#undef CARD_COMMAND
END_MESSAGE_MAP()

BOOL CQuilane10Dlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();

    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu != nullptr) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    // The label never moves, so its rectangle is taken once.
    GetDlgItem(IDC_LINK)->GetWindowRect(&m_rcLink);
    ScreenToClient(&m_rcLink);

    m_brBackground.CreateSolidBrush(RGB(255, 255, 255));

    DescribePicture(m_nCard);

    return TRUE;
}

void CQuilane10Dlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The four low bits belong to the platform.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialogEx::OnSysCommand(nID, lParam);
    }
}

void CQuilane10Dlg::OnPaint()
{
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

        int cxIcon = GetSystemMetrics(SM_CXICON);
        int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        // Adding 1 rounds the margin up: a width of 37 and a 32-pixel icon give (37 - 32 + 1) / 2
        // = 3.
        int x = (rect.Width() - cxIcon + 1) / 2;
        int y = (rect.Height() - cyIcon + 1) / 2;

        dc.DrawIcon(x, y, m_hIcon);
    } else {
        CDialogEx::OnPaint();
    }
}

HCURSOR CQuilane10Dlg::OnQueryDragIcon()
{
    return m_hIcon;
}

HBRUSH CQuilane10Dlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base sets the context's colours; its brush is replaced by white.
    CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
    // The brush is a member because it must outlive this call: the control's background is painted
    // with it afterwards.
    return m_brBackground;
}
