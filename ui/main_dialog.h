// The main window: topic menu, picture area and the information link.
#pragma once

#include "platform/framework.h"
#include "res/resource.h"

class CQuilane10Dlg : public fw::CDialogEx {
public:
    explicit CQuilane10Dlg(fw::CWnd* pParent = nullptr);
    ~CQuilane10Dlg() override;

    enum { IDD = IDD_QUILANE10_DIALOG };

protected:
    void DoDataExchange(fw::CDataExchange* pDX) override;
    fw::BOOL OnInitDialog() override;
    // The window's keys, from its accelerator table.
    fw::BOOL PreTranslateMessage(fw::MSG* pMsg) override;

    void OnSysCommand(fw::UINT nID, fw::LPARAM lParam);
    void OnPaint();
    fw::HCURSOR OnQueryDragIcon();
    fw::HBRUSH OnCtlColor(fw::CDC* pDC, fw::CWnd* pWnd, fw::UINT nCtlColor);
    void OnMouseMove(fw::UINT nFlags, fw::CPoint point);
    void OnLButtonDown(fw::UINT nFlags, fw::CPoint point);
    // Ctrl+F: the search box; the topic chosen there is shown as its menu
    // entry would show it.
    void OnEditFind();
    // Ctrl+C: the card shown onto the clipboard as text, as the LaTeX of
    // its formulas and as a picture.
    void OnEditCopy();

    // Shows formula card `card` in the picture area.
    void ShowCard(fw::WORD card);
    // Tells screen readers what the picture shows: the label of the entry
    // whose card it is (the introduction's title for the first card) and
    // the card's text.
    void DescribePicture(fw::WORD card);

    fw::HICON m_hIcon;
    fw::CRect m_rcLink;
    fw::CBrush m_brBackground;
    fw::CStatic m_picture;
    fw::HACCEL m_hAccel;
    fw::WORD m_nCard;  // the card shown: its template's at first, then ShowCard's

    DECLARE_MESSAGE_MAP()
};
