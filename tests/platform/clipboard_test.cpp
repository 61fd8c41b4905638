// The clipboard as the program fills it, read back through the desktop's
// clipboard: formats set between opening and closing arrive together.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/framework.h"

using namespace fw;

namespace {

HGLOBAL blockOf(const void* bytes, std::size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
}

TEST(Clipboard, FormatsArriveTogetherWhenItCloses)
{
    const std::u16string text = u"余弦定理 a²\0";
    const std::string latex = "a^2=b^2+c^2\n";
    HRSRC picture = FindResourceA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(1), RT_BITMAP);
    ASSERT_NE(picture, nullptr);
    const UINT latexFormat = RegisterClipboardFormatA("text/x-latex");
    EXPECT_GE(latexFormat, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormatA("text/x-latex"), latexFormat);
    EXPECT_NE(RegisterClipboardFormatA("text/x-other"), latexFormat);

    QGuiApplication::clipboard()->setText("before");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr)) << "opened twice";
    HGLOBAL early = blockOf("x", 1);
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, early), nullptr) << "set before emptying";
    GlobalFree(early);
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_NE(SetClipboardData(CF_UNICODETEXT, blockOf(text.c_str(), (text.size() + 1) * 2)), nullptr);
    EXPECT_NE(SetClipboardData(latexFormat, blockOf(latex.data(), latex.size())), nullptr);
    const void* dib = LockResource(LoadResource(AfxGetInstanceHandle(), picture));
    EXPECT_NE(SetClipboardData(CF_DIB, blockOf(dib, SizeofResource(AfxGetInstanceHandle(), picture))), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "nothing changes before it closes";
    ASSERT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard()) << "closed twice";

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QString::fromUtf16(u"余弦定理 a²"));
    EXPECT_EQ(data->data("text/x-latex").toStdString(), latex);
    // The picture has the size its header gives (bytes 4 to 11: width and height).
    const QImage image = qvariant_cast<QImage>(data->imageData());
    std::int32_t width = 0, height = 0;
    std::memcpy(&width, static_cast<const char*>(dib) + 4, 4);
    std::memcpy(&height, static_cast<const char*>(dib) + 8, 4);
    EXPECT_EQ(image.size(), QSize(width, std::abs(height)));
}

}  // namespace
