// The main window: geometry from its template, white ground, icon,
// system menu, minimised painting and the ways it closes.
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>

#include "platform/qt/backend.h"
#include "support/test_access.h"
#include "support/test_support.h"
#include "support/modal.h"
#include "ui/main_dialog.h"

using namespace fw;
using testing_support::runModal;

namespace {

// Position and size relative to the parent widget, so the results compare directly with client
// coordinates.
QRect geometryOf(CDialog& d, int id) { return test::widgetOf(d.GetDlgItem(id)->m_hWnd)->geometry(); }

TEST(MainWindow, GeometryFollowsTheTemplateInDialogUnits)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [](CDialog& d) {
        QWidget* client = test::clientOf(d.m_hWnd);
        const QRect picture = geometryOf(d, IDC_PICTURE);
        const QRect label = geometryOf(d, IDC_LINK);
        std::cout << "main window client area " << client->width() << "x" << client->height() << " px, picture area "
                  << picture.width() << "x" << picture.height() << " px at (" << picture.x() << ", " << picture.y()
                  << "), label " << label.width() << "x" << label.height() << " at (" << label.x() << ", "
                  << label.y() << ")\n";

        const RECT units[] = {{0, 0, 186, 78}, {1, 7, 183, 53}, {55, 63, 48, 8}};
        const QRect actual[] = {QRect(QPoint(0, 0), client->size()), picture, label};
        for (std::size_t i = 0; i < std::size(units); ++i) {
            const RECT px = test::dialogUnitsToPixels(d.m_hWnd, units[i]);
            EXPECT_EQ(actual[i], QRect(px.left, px.top, px.right, px.bottom)) << "rectangle " << i;
        }
        // The installed face gives these; the cards are laid out for this area.
        EXPECT_EQ(client->size(), QSize(512, 263));
        EXPECT_EQ(picture.size(), QSize(QUILANE_PICTURE_AREA_WIDTH, QUILANE_PICTURE_AREA_HEIGHT));
    });
}

TEST(MainWindow, GroundAndStaticsAreWhiteAndTheLabelReads)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [](CDialog& d) {
        QWidget* client = test::clientOf(d.m_hWnd);
        // grab() draws the child controls too, so the samples inside the label test the static's
        // own ground and not the dialog's behind it.
        const QImage shot = client->grab().toImage();
        const QRect label = geometryOf(d, IDC_LINK);
        for (QPoint p : {QPoint(1, 1), QPoint(client->width() - 2, client->height() - 2), label.topLeft(),
                         QPoint(label.right(), label.bottom()), QPoint(3, 200)})
            EXPECT_EQ(shot.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
        // The label's text is drawn: its middle row is not all white.
        bool ink = false;
        // QRect::right() is the last column inside the label, hence <=. One pixel that is not
        // white is enough.
        for (int x = label.left(); x <= label.right(); ++x)
            ink |= shot.pixelColor(x, label.center().y()) != QColor(Qt::white);
        EXPECT_TRUE(ink);
    });
}

TEST(MainWindow, EnlargingMovesNothingAndShowsMoreWhite)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [](CDialog& d) {
        const QRect picture = geometryOf(d, IDC_PICTURE), label = geometryOf(d, IDC_LINK);
        QWidget* frame = test::widgetOf(d.m_hWnd);
        frame->resize(frame->width() + 150, frame->height() + 90);
        // Lets the resize reach the child widgets before their geometry is read again.
        testing_support::processEvents();
        EXPECT_EQ(geometryOf(d, IDC_PICTURE), picture);
        EXPECT_EQ(geometryOf(d, IDC_LINK), label);
        QWidget* client = test::clientOf(d.m_hWnd);
        const QImage shot = client->grab().toImage();
        // The frame grew by 150 by 90 px, so a point 5 px in from the far corner lies in the newly
        // exposed area.
        EXPECT_EQ(shot.pixelColor(client->width() - 5, client->height() - 5), QColor(Qt::white));
    });
}

TEST(MainWindow, IconIsSetBigAndSmallAndAnsweredWhileDragged)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [](CDialog& d) {
        HICON icon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
        // Stops here on null; otherwise the comparisons below could pass with null on both sides.
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(reinterpret_cast<HICON>(d.SendMessage(WM_QUERYDRAGICON)), icon);
        EXPECT_FALSE(test::widgetOf(d.m_hWnd)->windowIcon().isNull());
        // WM_SETICON answers the icon it replaces: both slots hold ours.
        EXPECT_EQ(reinterpret_cast<HICON>(d.SendMessage(WM_SETICON, 1, reinterpret_cast<LPARAM>(icon))), icon);
        // wParam 0 is the small icon and 1 the big one. Putting the same icon back leaves the
        // window as it was.
        EXPECT_EQ(reinterpret_cast<HICON>(d.SendMessage(WM_SETICON, 0, reinterpret_cast<LPARAM>(icon))), icon);
    });
}

TEST(MainWindow, SystemMenuEndsWithTheAboutItem)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [](CDialog& d) {
        QMenu* menu = test::systemMenuOf(d.m_hWnd);
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> actions = menu->actions();
        QStringList texts;
        // Separators are written as "-", so one list comparison checks the texts, their order and
        // the absence of further items.
        for (QAction* a : actions)
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(texts, (QStringList{QStringLiteral("还原(&R)"), QStringLiteral("移动(&M)"), QStringLiteral("大小(&S)"),
                                      QStringLiteral("-"), QStringLiteral("关闭(&C)\tAlt+F4"), QStringLiteral("-"),
                                      QStringLiteral("关于 Quilane1.0(&A)...")}));
        // The action carries its command identifier: 16 is 0x10, IDM_ABOUTBOX, the value the
        // system command delivers.
        EXPECT_EQ(actions.last()->data().toUInt(), 16u);
    });
}

TEST(MainWindow, MinimisedPaintingDrawsTheIconAtTheRoundedCentre)
{
    // Client sizes with odd and even free space on either axis.
    const QSize sizes[] = {QSize(512, 263), QSize(300, 200), QSize(301, 201), QSize(33, 33)};
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        QWidget* frame = test::widgetOf(d.m_hWnd);
        QWidget* client = test::clientOf(d.m_hWnd);
        frame->showMinimized();
        ASSERT_TRUE(d.IsIconic());
        // Where the icon's own ink starts, drawn at (0, 0) on white.
        QImage reference(32, 32, QImage::Format_RGB32);
        reference.fill(Qt::white);
        {
            QPainter p(&reference);
            QtDeviceContext dc(&p);
            DrawIcon(&dc, 0, 0, LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME)));
        }
        auto inkBox = [](const QImage& img) {
            QRect box;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y) != QColor(Qt::white))
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        const QRect iconInk = inkBox(reference);
        ASSERT_TRUE(iconInk.isValid());
        for (QSize size : sizes) {
            client->resize(size);
            // The client's own painting: a minimised window shows no children.
            QImage shot(size, QImage::Format_RGB32);
            client->render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            const int x = (size.width() - 32 + 1) / 2, y = (size.height() - 32 + 1) / 2;
            EXPECT_EQ(inkBox(shot), iconInk.translated(x, y)) << size.width() << "x" << size.height();
        }
        frame->showNormal();
    });
}

TEST(MainWindow, EnterEscapeAltF4AndTheCloseBoxEndIt)
{
    // Covers the keys with dialogs of its own type argument; the close box is tried separately
    // below and must give the dialog result IDCANCEL.
    testing_support::expectKeysEndTheDialog<CQuilane10Dlg>();
    CQuilane10Dlg dlg;
    EXPECT_EQ(runModal(dlg, [](CDialog& d) { test::widgetOf(d.m_hWnd)->close(); }), IDCANCEL);
}

}  // namespace
