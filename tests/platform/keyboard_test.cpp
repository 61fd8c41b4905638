// Keys on their way to a dialog: accelerators translated before delivery,
// the window a keystroke is for, and the edit and list-box controls the
// keys end up in.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

#include "platform/framework.h"
#include "support/modal.h"
#include "support/test_access.h"

using namespace fw;
using testing_support::processEvents;
using testing_support::runModal;

namespace {

constexpr UINT kKeysDialog = 203;
constexpr int kEdit = 10, kList = 11;
constexpr WORD kAccelerators = 400;

class KeysDlg : public CDialogEx {
public:
    KeysDlg() : CDialogEx(kKeysDialog) { m_hAccel = LoadAcceleratorsW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kAccelerators)); }

    HACCEL m_hAccel;
    std::vector<int> commands;
    std::vector<HWND> keyTargets;  // the window of each WM_KEYDOWN offered
    int changes = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN)
            keyTargets.push_back(pMsg->hwnd);
        return TranslateAcceleratorW(m_hWnd, m_hAccel, pMsg);
    }
    void OnFind() { commands.push_back(40001); }
    void OnShiftF5() { commands.push_back(40002); }
    void OnQ() { commands.push_back(40003); }
    void OnChange() { ++changes; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeysDlg, CDialogEx)
    ON_COMMAND(40001, OnFind)
    ON_COMMAND(40002, OnShiftF5)
    ON_COMMAND(40003, OnQ)
    ON_EN_CHANGE(kEdit, OnChange)
END_MESSAGE_MAP()

// Sends a keystroke where the keyboard is, as a user's would arrive.
void press(HWND dialog, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != test::widgetOf(dialog))
        target = test::widgetOf(dialog);
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &event);
}

QString editText(HWND dialog)
{
    return static_cast<QLineEdit*>(test::widgetOf(CWnd::FromHandle(dialog)->GetDlgItem(kEdit)->m_hWnd))->text();
}

TEST(Keyboard, AcceleratorsNeedExactlyTheirModifiers)
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::vector<int> expected;
    } const cases[] = {
        {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, QString(QChar(6)), {40001}},
        {"F", Qt::Key_F, Qt::NoModifier, "f", {}},
        {"Ctrl+Shift+F", Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(6)), {}},
        {"Ctrl+Alt+F", Qt::Key_F, Qt::ControlModifier | Qt::AltModifier, {}, {}},
        {"Shift+F5", Qt::Key_F5, Qt::ShiftModifier, {}, {40002}},
        {"F5", Qt::Key_F5, Qt::NoModifier, {}, {}},
        {"q, a character", Qt::Key_Q, Qt::NoModifier, "q", {40003}},
        {"Shift+Q types Q, not q", Qt::Key_Q, Qt::ShiftModifier, "Q", {}},
        {"Alt+Q", Qt::Key_Q, Qt::AltModifier, "q", {}},
    };
    for (const Case& c : cases) {
        KeysDlg dlg;
        runModal(dlg, [&](CDialog& d) { press(d.m_hWnd, c.key, c.modifiers, c.text); });
        EXPECT_EQ(dlg.commands, c.expected) << c.name;
    }
}

TEST(Keyboard, TranslatedKeysAreNotDeliveredOthersReachTheFocusedEdit)
{
    KeysDlg dlg;
    runModal(dlg, [&](CDialog& d) {
        HWND edit = d.GetDlgItem(kEdit)->m_hWnd;
        // The edit, the first control that takes the keyboard, has it once
        // the window is active.
        test::widgetOf(d.m_hWnd)->activateWindow();
        for (int i = 0; i < 100 && !QApplication::focusWidget(); ++i)
            processEvents();
        ASSERT_EQ(QApplication::focusWidget(), test::widgetOf(edit));
        press(d.m_hWnd, Qt::Key_X, Qt::NoModifier, "x");
        press(d.m_hWnd, Qt::Key_Q, Qt::NoModifier, "q");
        press(d.m_hWnd, Qt::Key_F, Qt::ControlModifier, QString(QChar(6)));
        EXPECT_EQ(editText(d.m_hWnd), "x");
        EXPECT_EQ(dlg.changes, 1);
        ASSERT_FALSE(dlg.keyTargets.empty());
        for (HWND target : dlg.keyTargets)
            EXPECT_EQ(target, edit);
    });
    EXPECT_EQ(dlg.commands, (std::vector<int>{40003, 40001}));
}

TEST(Keyboard, KeysForAnOpenMenuAreNotTranslated)
{
    KeysDlg dlg;
    runModal(dlg, [&](CDialog& d) {
        QMenu menu(test::widgetOf(d.m_hWnd));
        menu.addAction("item");
        menu.popup(QPoint(0, 0));
        processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), &menu);
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
        QCoreApplication::sendEvent(test::widgetOf(d.m_hWnd), &event);
        menu.close();
    });
    EXPECT_TRUE(dlg.commands.empty());
}

TEST(Keyboard, EditAndListBoxAnswerTheirMessages)
{
    // Bound for the dialog's life, which unbinds them when it ends.
    CEdit edit;
    CListBox list;
    KeysDlg dlg;
    runModal(dlg, [&](CDialog& d) {
        edit.SubclassDlgItem(kEdit, &d);
        list.SubclassDlgItem(kList, &d);

        edit.SetWindowText("余弦 abc");
        CString text;
        edit.GetWindowText(text);
        EXPECT_STREQ(text, "余弦 abc");
        EXPECT_EQ(dlg.changes, 1) << "setting the text is a change";
        // A buffer too small for the last character cuts before it.
        char small[5];
        EXPECT_EQ(GetWindowTextA(edit.m_hWnd, small, sizeof small), 3);
        EXPECT_STREQ(small, "余");

        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_EQ(list.GetCurSel(), LB_ERR);
        EXPECT_EQ(list.AddString("甲"), 0);
        EXPECT_EQ(list.AddString("乙"), 1);
        EXPECT_EQ(list.SetItemData(1, 33234), 0);
        EXPECT_EQ(list.GetItemData(1), 33234u);
        EXPECT_EQ(list.SetCurSel(1), 1);
        EXPECT_EQ(list.GetCurSel(), 1);
        EXPECT_EQ(list.SetCurSel(2), LB_ERR);
        EXPECT_EQ(list.SetCurSel(-1), 0);
        EXPECT_EQ(list.GetCurSel(), LB_ERR);
        list.ResetContent();
        EXPECT_EQ(list.GetCount(), 0);
    });
}

}  // namespace
