#include "ui/search_dialog.h"

#include <algorithm>

#include "catalogue/menu_topics.h"

using namespace fw;

namespace {

// How far Page Up and Page Down move the selection.
constexpr int kPageLines = 10;

}  // namespace

CSearchDlg::CSearchDlg(CMenu& topicMenu, CWnd* pParent)
    : CDialogEx(IDD_SEARCH, pParent), m_search(MenuTopics(topicMenu))
{
}

CSearchDlg::~CSearchDlg() = default;

void CSearchDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SEARCH_QUERY, m_query);
    DDX_Control(pDX, IDC_SEARCH_RESULTS, m_results);
}

BEGIN_MESSAGE_MAP(CSearchDlg, CDialogEx)
    ON_EN_CHANGE(IDC_SEARCH_QUERY, OnQueryChange)
    ON_LBN_DBLCLK(IDC_SEARCH_RESULTS, OnOK)
END_MESSAGE_MAP()

BOOL CSearchDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    ListMatches();
    return TRUE;
}

void CSearchDlg::OnQueryChange() { ListMatches(); }

void CSearchDlg::ListMatches()
{
    CString query;
    m_query.GetWindowText(query);
    m_search.find(static_cast<LPCSTR>(query), m_matches);
    m_results.ResetContent();
    for (std::size_t position : m_matches)
        m_results.AddString(m_search.topic(position).path.c_str());
    if (!m_matches.empty())
        m_results.SetCurSel(0);
}

BOOL CSearchDlg::PreTranslateMessage(MSG* pMsg)
{
    // The arrow and page keys in the query move the selection in the list,
    // so that typing and choosing need no change of focus.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_query.m_hWnd && m_results.GetCount() > 0) {
        int step = 0;
        switch (pMsg->wParam) {
        case VK_UP: step = -1; break;
        case VK_DOWN: step = 1; break;
        case VK_PRIOR: step = -kPageLines; break;
        case VK_NEXT: step = kPageLines; break;
        default: break;
        }
        if (step != 0) {
            const int current = m_results.GetCurSel();
            const int last = m_results.GetCount() - 1;
            m_results.SetCurSel(current == LB_ERR ? 0 : std::clamp(current + step, 0, last));
            return TRUE;
        }
    }
    return CDialogEx::PreTranslateMessage(pMsg);
}

void CSearchDlg::OnOK()
{
    // Enter with nothing found leaves the box open for another query.
    const int selected = m_results.GetCurSel();
    if (selected == LB_ERR || static_cast<std::size_t>(selected) >= m_matches.size())
        return;
    m_nChosenCommand = m_search.topic(m_matches[static_cast<std::size_t>(selected)]).command;
    CDialogEx::OnOK();
}
