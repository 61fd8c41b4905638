// Mouse input over the client area and its transparent statics: key flags,
// client coordinates, and the pointer reset before every move.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

#include "platform/framework.h"
#include "support/modal.h"
#include "support/test_access.h"
#include "support/test_support.h"

using namespace fw;
using testing_support::runModal;

namespace {

constexpr UINT kPictureDialog = 200;
constexpr WORD kCursor = 5;
constexpr int kLabel = 11;
constexpr int kPicture = 10;
constexpr WORD kMenu = 300;

struct Seen {
    UINT message, flags;
    CPoint point;
};

class MouseDlg : public CDialogEx {
public:
    MouseDlg() : CDialogEx(kPictureDialog) {}
    std::vector<Seen> seen;

    void OnMouseMove(UINT nFlags, CPoint point)
    {
        seen.push_back({WM_MOUSEMOVE, nFlags, point});
        if (point.x < 50)
            SetCursor(LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kCursor)));
        CDialogEx::OnMouseMove(nFlags, point);
    }
    void OnLButtonDown(UINT nFlags, CPoint point)
    {
        seen.push_back({WM_LBUTTONDOWN, nFlags, point});
        CDialogEx::OnLButtonDown(nFlags, point);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MouseDlg, CDialogEx)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers)
{
    // The global position is worked out from the target, so both positions in the event name the
    // same point.
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

TEST(MouseInput, KeyFlagsAndClientCoordinatesReachTheHandlers)
{
    struct Case {
        const char* name;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        UINT flags;
    } const cases[] = {
        {"nothing held", Qt::NoButton, Qt::NoModifier, 0},
        {"left", Qt::LeftButton, Qt::NoModifier, MK_LBUTTON},
        {"right", Qt::RightButton, Qt::NoModifier, MK_RBUTTON},
        {"middle", Qt::MiddleButton, Qt::NoModifier, MK_MBUTTON},
        {"shift", Qt::NoButton, Qt::ShiftModifier, MK_SHIFT},
        {"control", Qt::NoButton, Qt::ControlModifier, MK_CONTROL},
        {"left with shift and control", Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
         MK_LBUTTON | MK_SHIFT | MK_CONTROL},
        {"left and right", Qt::LeftButton | Qt::RightButton, Qt::NoModifier, MK_LBUTTON | MK_RBUTTON},
    };
    MouseDlg dlg;
    runModal(dlg, [&](CDialog& d) {
        QWidget* client = test::clientOf(d.m_hWnd);
        // A move is caused by no button, hence NoButton; the buttons held down during it go in the
        // next argument, and the flags are expected to come from there.
        for (const auto& c : cases)
            send(client, QEvent::MouseMove, QPoint(120, 33), Qt::NoButton, c.buttons, c.modifiers);
        // For a press, Qt counts the new button among those held, which is why MK_LBUTTON is
        // expected with MK_SHIFT.
        send(client, QEvent::MouseButtonPress, QPoint(7, 9), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    });
    // One record for each move plus the press. This has to stop the test on a mismatch, since the
    // loop below indexes seen by case.
    ASSERT_EQ(dlg.seen.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(dlg.seen[i].message, WM_MOUSEMOVE) << cases[i].name;
        EXPECT_EQ(dlg.seen[i].flags, cases[i].flags) << cases[i].name;
        EXPECT_EQ(dlg.seen[i].point, CPoint(120, 33)) << cases[i].name;
    }
    EXPECT_EQ(dlg.seen.back().message, WM_LBUTTONDOWN);
    EXPECT_EQ(dlg.seen.back().flags, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(dlg.seen.back().point, CPoint(7, 9));
}

TEST(MouseInput, StaticsWithoutNotifyLeaveTheMouseToTheDialog)
{
    CDialogEx dlg(kPictureDialog);
    runModal(dlg, [](CDialog& d) {
        QWidget* client = test::clientOf(d.m_hWnd);
        for (int id : {kLabel, kPicture}) {
            QWidget* control = test::widgetOf(d.GetDlgItem(id)->m_hWnd);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(client->childAt(control->geometry().center()), nullptr) << id;
        }
    });
}

TEST(MouseInput, EachMoveResetsThePointerUnlessTheHandlerSetsOne)
{
    MouseDlg dlg;
    runModal(dlg, [](CDialog& d) {
        QWidget* client = test::clientOf(d.m_hWnd);
        HCURSOR hand = LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kCursor));
        ASSERT_NE(hand, nullptr);

        send(client, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        EXPECT_EQ(test::currentCursor(), hand);
        EXPECT_EQ(client->cursor().shape(), Qt::BitmapCursor);

        send(client, QEvent::MouseMove, QPoint(200, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        EXPECT_EQ(test::currentCursor(), nullptr);
        EXPECT_EQ(client->cursor().shape(), Qt::ArrowCursor);

        // SetCursor answers the pointer it replaces.
        EXPECT_EQ(SetCursor(hand), nullptr);
        EXPECT_EQ(SetCursor(nullptr), hand);
    });
}

TEST(MouseInput, CursorsAndIconsAreSharedAndUnknownOnesAreNull)
{
    HCURSOR a = LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kCursor));
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(a, LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kCursor)));
    EXPECT_EQ(LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kCursor + 1)), nullptr);
    EXPECT_EQ(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kMenu)), nullptr);
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(6)), nullptr);
}

}  // namespace
