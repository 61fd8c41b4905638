// Bitmaps from resources and the picture control's image exchange.
#include <gtest/gtest.h>

#include "platform/framework.h"
#include "platform/test_support.h"
#include "support/modal.h"

using namespace fw;
using testing_support::runModal;

namespace {

constexpr UINT kMainTemplate = 102;
constexpr int kPicture = 1002;
constexpr WORD kIntroduction = 472;

TEST(PictureControl, SetImageAnswersThePreviousImageAndBitmapsAreCounted)
{
    const int before = test::liveBitmapCount();
    CDialogEx dlg(kMainTemplate);
    runModal(dlg, [&](CDialog& d) {
        HWND picture = d.GetDlgItem(kPicture)->m_hWnd;
        // The template names the introduction card, loaded with the control.
        HBITMAP initial = test::staticImage(picture);
        ASSERT_NE(initial, nullptr);
        EXPECT_EQ(test::liveBitmapCount(), before + 1);

        HBITMAP next = LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(kIntroduction));
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, initial);  // every load is a new object
        EXPECT_EQ(test::liveBitmapCount(), before + 2);

        auto previous = reinterpret_cast<HBITMAP>(
            SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(next)));
        EXPECT_EQ(previous, initial);
        EXPECT_EQ(test::staticImage(picture), next);
        EXPECT_TRUE(DeleteObject(previous));
        EXPECT_EQ(test::liveBitmapCount(), before + 1);

        // A null image empties the control and hands back the one it held.
        EXPECT_EQ(SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(next));
        EXPECT_EQ(test::staticImage(picture), nullptr);
        DeleteObject(next);
        SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(kIntroduction))));
    });
    // The picture on display belongs to the control and goes with it.
    EXPECT_EQ(test::liveBitmapCount(), before);
}

TEST(PictureControl, BitmapsThatCannotBeLoadedAreNull)
{
    const int before = test::liveBitmapCount();
    EXPECT_EQ(LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(131)), nullptr);
    EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(kIntroduction)), nullptr);
    EXPECT_EQ(LoadBitmapA(AfxGetInstanceHandle(), "472"), nullptr);  // only integer names
    EXPECT_EQ(test::liveBitmapCount(), before);
    EXPECT_FALSE(DeleteObject(nullptr));
}

}  // namespace
