// Dialogs that cannot be made: a missing template, a menu that cannot be
// loaded, a control of a class the platform does not provide. Each is
// reported in one line and leaves no window and no picture behind.
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "platform/dialog.h"
#include "platform/fatal_failure.h"
#include "support/test_support.h"

using namespace fw;

namespace {

TEST(DialogFailure, IsReportedAndLeavesNothingBehind)
{
    struct Case {
        UINT templateId;
        const char* report;
    } const cases[] = {
        {4242, "quilane: dialog 4242 cannot be made: the program has no such dialog template\n"},
        {201, "quilane: dialog 201 cannot be made: its menu 301 is missing or cannot be read\n"},
        {202, "quilane: dialog 202 cannot be made: control 12 is of window class \"ComboBox\", which this platform "
              "does not provide\n"},
    };
    for (const Case& c : cases) {
        const auto windowsBefore = QApplication::topLevelWidgets().size();
        const int bitmapsBefore = test::liveBitmapCount();
        CDialogEx dlg(c.templateId);
        testing::internal::CaptureStderr();
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report) << c.templateId;
        EXPECT_EQ(result, -1) << c.templateId;
        EXPECT_EQ(dlg.m_hWnd, nullptr) << c.templateId;
        EXPECT_EQ(test::openDialogCount(), 0) << c.templateId;
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore) << c.templateId << ": a window was left";
        EXPECT_EQ(test::liveBitmapCount(), bitmapsBefore) << c.templateId;
    }
    EXPECT_TRUE(fatalFailureReported());
}

}  // namespace
