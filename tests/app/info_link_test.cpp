// The information label as a link: strict hit test, hand pointer, and the
// click that opens the maker's page.
#include <QApplication>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_access.h"
#include "support/test_support.h"
#include "support/modal.h"
#include "ui/info_link.h"
#include "ui/main_dialog.h"

using namespace fw;
using testing_support::runModal;

namespace {

// A point is on the link when left < x < right and top < y < bottom. For this rectangle x runs
// from 11 to 29, so 10 and 30 both miss, unlike the Windows PtInRect, which counts the left and
// top edges as inside.
TEST(InfoLink, HitTestIsStrictOnAllFourEdges)
{
    const RECT r{10, 20, 30, 40};
    struct Case {
        POINT p;
        bool on;
    } const cases[] = {
        {{11, 21}, true},  {{29, 39}, true},  {{20, 30}, true},
        {{10, 30}, false}, {{30, 30}, false}, {{20, 20}, false}, {{20, 40}, false},
        {{9, 30}, false},  {{31, 30}, false}, {{10, 20}, false}, {{30, 40}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOnLink(r, c.p), c.on) << c.p.x << "," << c.p.y;
}

// Sends made-up mouse events straight to the dialog's client widget, in client coordinates. The
// real pointer never moves, and sendEvent returns only after the event is handled, so results can
// be checked at once.
struct Pointer {
    QWidget* client;
    QRect label;
    void move(QPoint at, Qt::MouseButtons held = Qt::NoButton, Qt::KeyboardModifiers mods = Qt::NoModifier) const
    {
        QMouseEvent e(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, held, mods);
        QApplication::sendEvent(client, &e);
    }
    void press(QPoint at, Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers mods) const
    {
        // Qt's button state for a press includes the button going down, so callers list in `held`
        // only the other buttons.
        QMouseEvent e(QEvent::MouseButtonPress, at, client->mapToGlobal(at), button, held | button, mods);
        QApplication::sendEvent(client, &e);
    }
};

// Needs the dialog's windows to exist, so it is called inside runModal. The label's rectangle is a
// snapshot taken at that moment.
Pointer pointerOn(CDialog& d)
{
    return {test::clientOf(d.m_hWnd), test::widgetOf(d.GetDlgItem(IDC_LINK)->m_hWnd)->geometry()};
}

TEST(InfoLink, TheLinkOpensTheHomePageFixedAtBuildTime)
{
    test::RecordedUrls opened;
    CQuilane10Dlg dlg;
    runModal(dlg, [](CDialog& d) {
        const Pointer p = pointerOn(d);
        p.press(p.label.center(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        testing_support::processEvents();
    });
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls.front(), QUILANE_INFO_URL);
    // A home page: a web address with a host and nothing after it.
    const QUrl url(QString::fromStdString(opened.urls.front()), QUrl::StrictMode);
    EXPECT_TRUE(url.scheme() == "https" || url.scheme() == "http") << opened.urls.front();
    EXPECT_FALSE(url.host().isEmpty()) << opened.urls.front();
    EXPECT_TRUE(url.path().isEmpty() || url.path() == "/") << opened.urls.front();
    EXPECT_FALSE(url.hasQuery() || url.hasFragment()) << opened.urls.front();
}

TEST(InfoLink, ThePointerIsAHandOnlyInsideTheLabel)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [](CDialog& d) {
        const Pointer p = pointerOn(d);
        // Resource cursors are shared, so loading the same one again gives a handle that can be
        // compared by pointer.
        const HCURSOR hand = LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDC_LINK_CURSOR));
        const QRect r = p.label;
        // The label's rectangle in client coordinates: right and bottom are exclusive.
        const int left = r.left(), top = r.top(), right = r.left() + r.width(), bottom = r.top() + r.height();
        // `right` is left + width, one past QRect::right(). For a label at 10 with width 20 it is
        // 30: 29 is still on the link, while 10 and 30 are off.
        struct Case {
            QPoint at;
            bool hand;
        } const cases[] = {
            {r.center(), true},
            {QPoint(left + 1, top + 1), true},
            {QPoint(right - 1, bottom - 1), true},
            {QPoint(left, r.center().y()), false},
            {QPoint(right, r.center().y()), false},
            {QPoint(r.center().x(), top), false},
            {QPoint(r.center().x(), bottom), false},
            {QPoint(250, 100), false},  // over the picture
            {QPoint(2, 2), false},
        };
        // The hits come first, so the first miss also shows that the hand is taken away again, not
        // merely never set.
        for (const auto& c : cases) {
            p.move(c.at);
            EXPECT_EQ(test::currentCursor(), c.hand ? hand : nullptr) << c.at.x() << "," << c.at.y();
        }
    });
}

TEST(InfoLink, OnlyAPlainLeftClickOnTheLabelOpensThePage)
{
    test::RecordedUrls recorded;
    std::vector<std::string>& opened = recorded.urls;
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        const Pointer p = pointerOn(d);
        const QPoint inside = p.label.center();
        struct Case {
            const char* name;
            QPoint at;
            Qt::MouseButton button;
            Qt::MouseButtons held;
            Qt::KeyboardModifiers mods;
            bool opens;
        } const cases[] = {
            {"plain left click", inside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, true},
            {"with Shift", inside, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier, false},
            {"with Ctrl", inside, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier, false},
            {"right button held", inside, Qt::LeftButton, Qt::RightButton, Qt::NoModifier, false},
            {"middle button held", inside, Qt::LeftButton, Qt::MiddleButton, Qt::NoModifier, false},
            {"right click", inside, Qt::RightButton, Qt::NoButton, Qt::NoModifier, false},
            {"on the left edge", QPoint(p.label.left(), inside.y()), Qt::LeftButton, Qt::NoButton, Qt::NoModifier, false},
            {"over the picture", QPoint(250, 100), Qt::LeftButton, Qt::NoButton, Qt::NoModifier, false},
        };
        for (const auto& c : cases) {
            opened.clear();
            p.press(c.at, c.button, c.held, c.mods);
            testing_support::processEvents();
            EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.name;
            if (!opened.empty()) {
                EXPECT_EQ(opened.front(), kInfoAddress) << c.name;
            }
            EXPECT_NE(d.m_hWnd, nullptr) << c.name;  // the window stays as it was
        }
    });
}

TEST(InfoLink, TheShellOpensOnlyWebAddressesWithTheDefaultVerb)
{
    test::RecordedUrls recorded;
    std::vector<std::string>& opened = recorded.urls;
    struct Case {
        const char* verb;
        const char* file;
        const char* params;
        bool opens;
    } const cases[] = {
        {nullptr, "https://quilane.example/", nullptr, true},
        {"open", "http://quilane.example/", nullptr, true},
        {nullptr, "file:///etc/passwd", nullptr, false},
        {nullptr, "/usr/bin/xterm", nullptr, false},
        {"runas", "https://quilane.example/", nullptr, false},
        {nullptr, "https://quilane.example/", "--flag", false},
        {nullptr, nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        opened.clear();
        auto code = reinterpret_cast<std::uintptr_t>(ShellExecuteA(nullptr, c.verb, c.file, c.params, nullptr, SW_SHOWNORMAL));
        EXPECT_EQ(!opened.empty(), c.opens) << (c.file ? c.file : "(null)");
        EXPECT_EQ(code > 32, c.opens) << (c.file ? c.file : "(null)");
    }
}

}  // namespace
