// The search box: a topic found by a part of its label or card text, or by
// its label's pinyin initials, shown as the menu would show it.
#pragma once

#include <cstddef>
#include <vector>

#include "catalogue/topic_search.h"
#include "platform/framework.h"
#include "res/resource.h"

class CSearchDlg : public fw::CDialogEx {
public:
    // Finds among the command entries of `topicMenu`.
    CSearchDlg(fw::CMenu& topicMenu, fw::CWnd* pParent);
    ~CSearchDlg() override;

    enum { IDD = IDD_SEARCH };

    // The command of the topic chosen, once DoModal has answered IDOK.
    fw::WORD m_nChosenCommand = 0;

protected:
    void DoDataExchange(fw::CDataExchange* pDX) override;
    fw::BOOL OnInitDialog() override;
    fw::BOOL PreTranslateMessage(fw::MSG* pMsg) override;
    void OnOK() override;

    void OnQueryChange();
    // Lists the topics that match the query, the first one selected.
    void ListMatches();

    TopicSearch m_search;
    std::vector<std::size_t> m_matches;
    fw::CEdit m_query;
    fw::CListBox m_results;

    DECLARE_MESSAGE_MAP()
};
