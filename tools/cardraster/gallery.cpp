// cardgallery: a contact sheet of every card picture, for looking the deck
// over: one PNG per card, one sheet PNG with number, menu path and size
// under each card, and an HTML page of the card PNGs.
//
//   cardgallery CARDS_DIR OUTPUT_DIR

#include "card_table.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <iostream>
#include <vector>

using cardraster::CardRow;

namespace {

constexpr int kColumns = 3;
// Distance from one card's left edge to the next, the gap between them included; pictures are
// drawn unscaled. The sheet is 3 * 540 + 10 = 1630 pixels wide.
constexpr int kCellWidth = 540;
// Room for two lines of 13-pixel text, whose baselines lie 16 and 32 pixels below the picture.
constexpr int kCaptionHeight = 40;
constexpr int kMargin = 10;

struct Shown {
    CardRow row;
    QImage image;
};

// The size and depth come from the table row, not from the loaded picture. The text is plain, so
// the HTML page escapes it.
QString caption(const CardRow& row) {
    return QStringLiteral("%1  %2×%3, %4-bit").arg(row.number).arg(row.width).arg(row.height).arg(row.bitsPerPixel);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: cardgallery CARDS_DIR OUTPUT_DIR\n";
        return 2;
    }
    const QDir cards(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());

    std::vector<Shown> shown;
    try {
        for (const auto& [number, row] : cardraster::readCardTable(cards.filePath("cards.tsv").toStdString())) {
            QImage image(cards.filePath(QString::number(number) + ".bmp"));
            if (!image.isNull()) shown.push_back({row, image.convertToFormat(QImage::Format_RGB32)});
        }
    } catch (const std::exception& e) {
        std::cerr << "cardgallery: " << e.what() << "\n";
        return 1;
    }

    // Rows of the sheet are as tall as their tallest card.
    std::vector<int> rowHeights;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i % kColumns == 0) rowHeights.push_back(0);
        rowHeights.back() = std::max(rowHeights.back(), shown[i].image.height() + kCaptionHeight + kMargin);
    }
    int sheetHeight = kMargin;
    for (int h : rowHeights) sheetHeight += h;
    QImage sheet(kColumns * kCellWidth + kMargin, std::max(sheetHeight, 1), QImage::Format_RGB32);
    sheet.fill(QColor(0xe0, 0xe0, 0xe0));

    QFile html(out.filePath("index.html"));
    if (!html.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::cerr << "cardgallery: cannot write index.html\n";
        return 1;
    }
    QTextStream page(&html);
    page << "<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>Quilane cards</title>\n"
            "<style>body{font-family:sans-serif;background:#ddd}figure{display:inline-block;margin:8px;"
            "vertical-align:top}img{background:#fff;image-rendering:pixelated;width:calc(2*var(--w))}"
            "</style></head><body>\n<p><img src=\"sheet.png\" style=\"width:auto\" alt=\"contact sheet\"></p>\n";

    QPainter painter(&sheet);
    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(13);
    painter.setFont(font);
    int y = kMargin;
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& s = shown[i];
        const int x = kMargin + static_cast<int>(i % kColumns) * kCellWidth;
        painter.drawImage(x, y, s.image);
        painter.drawText(x, y + s.image.height() + 16, caption(s.row));
        painter.drawText(x, y + s.image.height() + 32,
                         QString::fromStdString(catalogue::spelledPath(s.row.menuPath)));
        const QString png = QString::number(s.row.number) + ".png";
        s.image.save(out.filePath(png));
        page << "<figure style=\"--w:" << s.image.width() << "px\"><img src=\"" << png << "\" alt=\"card "
             << s.row.number << "\"><figcaption>" << caption(s.row).toHtmlEscaped() << "<br>"
             << QString::fromStdString(catalogue::spelledPath(s.row.menuPath)).toHtmlEscaped() << "</figcaption></figure>\n";
        if (i % kColumns == kColumns - 1 || i + 1 == shown.size()) y += rowHeights[i / kColumns];
    }
    painter.end();
    page << "</body></html>\n";
    sheet.save(out.filePath("sheet.png"));
    std::cout << shown.size() << " cards in " << out.filePath("index.html").toStdString() << "\n";
    return 0;
}
