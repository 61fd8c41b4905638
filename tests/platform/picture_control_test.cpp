// Bitmaps from resources and the picture control's image exchange.
#include <gtest/gtest.h>

#include "platform/framework.h"
#include "support/modal.h"
#include "support/test_support.h"

using namespace fw;
using testing_support::runModal;

namespace {

constexpr UINT kPictureDialog = 200;
constexpr int kPicture = 10;
constexpr WORD kTemplatePicture = 1;  // the picture the template names
constexpr WORD kMissingPicture = 4;

TEST(PictureControl, SetImageAnswersThePreviousImageAndBitmapsAreCounted)
{
    const int before = test::liveBitmapCount();
    CDialogEx dlg(kPictureDialog);
    runModal(dlg, [&](CDialog& d) {
        HWND picture = d.GetDlgItem(kPicture)->m_hWnd;
        // The template names a picture, loaded with the control.
        HBITMAP initial = test::staticImage(picture);
        ASSERT_NE(initial, nullptr);
        EXPECT_EQ(test::liveBitmapCount(), before + 1);

        HBITMAP next = LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(kTemplatePicture));
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, initial);  // every load is a new object
        EXPECT_EQ(test::liveBitmapCount(), before + 2);

        auto previous = reinterpret_cast<HBITMAP>(
            SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(next)));
        EXPECT_EQ(previous, initial);
        EXPECT_EQ(test::staticImage(picture), next);
        EXPECT_TRUE(DeleteObject(previous));
        EXPECT_FALSE(DeleteObject(previous));  // a handle deleted already is no object
        EXPECT_EQ(test::liveBitmapCount(), before + 1);

        // A null image empties the control and hands back the one it held.
        EXPECT_EQ(SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(next));
        EXPECT_EQ(test::staticImage(picture), nullptr);
        DeleteObject(next);
        SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(kTemplatePicture))));
    });
    // The picture on display belongs to the control and goes with it.
    EXPECT_EQ(test::liveBitmapCount(), before);
}

TEST(PictureControl, BitmapsThatCannotBeLoadedAreNull)
{
    const int before = test::liveBitmapCount();
    EXPECT_EQ(LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(kMissingPicture)), nullptr);
    EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(kTemplatePicture)), nullptr);
    EXPECT_EQ(LoadBitmapA(AfxGetInstanceHandle(), "1"), nullptr);  // only integer names
    EXPECT_EQ(test::liveBitmapCount(), before);
    EXPECT_FALSE(DeleteObject(nullptr));
}

}  // namespace
