// The picture as assistive technology sees it through Qt: a graphic named
// after the entry shown, with its card's text as the description.
#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/modal.h"
#include "support/test_access.h"
#include "ui/main_dialog.h"

using namespace fw;
using testing_support::runModal;

namespace {

QString plainText(int card)
{
    std::ifstream file(QUILANE_CARDS_DIR "/text/" + std::to_string(card) + ".txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return QString::fromStdString(text.substr(0, text.find("\n\f\n")));
}

TEST(AccessiblePicture, IsAGraphicNamedAfterTheEntryShown)
{
    struct Case {
        const char* what;
        WORD command;  // 0: none, the introduction card at start
        QString name;
        int card;
    } const cases[] = {
        {"at start", 0, "简介", 472},
        {"和差问题", 32792, "和差问题", 457},
        {"the law of sines of senior high", 32915, "正弦定理", 164},
        {"the same label under junior high", 32872, "正弦定理", 427},
    };
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(test::widgetOf(d.GetDlgItem(IDC_PICTURE)->m_hWnd));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->role(), QAccessible::Graphic);
        for (const Case& c : cases) {
            if (c.command != 0)
                d.SendMessage(WM_COMMAND, MAKEWPARAM(c.command, 0), 0);
            EXPECT_EQ(picture->text(QAccessible::Name), c.name) << c.what;
            EXPECT_EQ(picture->text(QAccessible::Description), plainText(c.card)) << c.what;
        }
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(test::widgetOf(d.GetDlgItem(IDC_LINK)->m_hWnd));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->role(), QAccessible::StaticText);
        EXPECT_EQ(label->text(QAccessible::Name), "更多数学信息...");
    });
}

}  // namespace
