// The program's own typeset cards, chosen through the real main window:
// every entry whose card is typeset shows exactly that picture.
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <set>

#include "platform/qt/backend.h"
#include "support/test_support.h"
#include "support/modal.h"
#include "topic_menu_fixture.h"
#include "ui/main_dialog.h"

using namespace fw;

namespace {

QString pictureFile(int card) { return QStringLiteral(QUILANE_CARDS_DIR "/%1.bmp").arg(card); }

TEST(TypesetCards, EveryTypesetCardIsShownByItsEntry)
{
    const std::set<std::u16string> complete = {u"小学数学公式", u"初中数学公式"};
    CQuilane10Dlg dlg;
    int shown = 0;
    testing_support::runModal(dlg, [&](CDialog& d) {
        HWND picture = d.GetDlgItem(IDC_PICTURE)->m_hWnd;
        for (const TopicRow& row : topicMenuEntries()) {
            const bool typeset = QFileInfo::exists(pictureFile(row.card));
            // These levels are typeset in full.
            if (complete.count(row.path.front())) {
                EXPECT_TRUE(typeset) << row.where() << ": card " << row.card << " has no picture";
            }
            if (!typeset)
                continue;
            d.SendMessage(WM_COMMAND, MAKEWPARAM(row.command, 0), 0);
            auto* bitmap = static_cast<QtBitmap*>(test::staticImage(picture));
            ASSERT_NE(bitmap, nullptr) << row.where();
            const QImage expected = QImage(pictureFile(row.card)).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(bitmap->image, expected) << row.where() << ": card " << row.card;
            ++shown;
        }
    });
    std::cout << shown << " typeset cards shown through their entries\n";
    EXPECT_GE(shown, 56);
}

}  // namespace
