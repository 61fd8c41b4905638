// The program's own cards, chosen through the real main window: every
// entry shows exactly its card's committed picture.
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include "compiled_menu.h"
#include "platform/qt/backend.h"
#include "support/test_support.h"
#include "support/modal.h"
#include "ui/main_dialog.h"

using namespace fw;

namespace {

QString pictureFile(int card) { return QStringLiteral(QUILANE_CARDS_DIR "/%1.bmp").arg(card); }

TEST(TypesetCards, EveryEntryShowsItsCardsPicture)
{
    const auto entries = compiledMenuEntries();
    ASSERT_FALSE(entries.empty());
    CQuilane10Dlg dlg;
    testing_support::runModal(dlg, [&](CDialog& d) {
        HWND picture = d.GetDlgItem(IDC_PICTURE)->m_hWnd;
        for (const MenuEntry& entry : entries) {
            const std::string at = entry.item.where() + ", card " + std::to_string(entry.card);
            ASSERT_TRUE(QFileInfo::exists(pictureFile(entry.card))) << at << ": no picture";
            d.SendMessage(WM_COMMAND, MAKEWPARAM(entry.item.command, 0), 0);
            auto* bitmap = static_cast<QtBitmap*>(test::staticImage(picture));
            ASSERT_NE(bitmap, nullptr) << at;
            const QImage expected = QImage(pictureFile(entry.card)).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(bitmap->image, expected) << at;
        }
    });
}

}  // namespace
