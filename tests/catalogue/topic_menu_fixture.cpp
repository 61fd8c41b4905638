/*
 * Turns the tab-separated menu fixture into rows that know the popups above them. Rows are parsed
 * in file order, because a row's path comes from a stack of the popups opened before it. The
 * parsed list is kept for later calls, and the entry list is filtered from it.
 */
#include "topic_menu_fixture.h"

#include <QString>
#include <QStringList>

#include <fstream>
#include <stdexcept>

namespace {

std::u16string unescape(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
            continue;
        }
        // A backslash at the end of the text yields a null character here and so throws like an
        // unknown escape.
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (next == u'r')
            out += u'\r';
        else if (next == u'n')
            out += u'\n';
        else
            throw std::runtime_error("unknown escape in label " + text.toStdString());
        ++i;
    }
    return out.toStdU16String();
}

std::uint16_t number(const QString& field, int base, const std::string& line)
{
    bool ok = false;
    const uint value = field.toUInt(&ok, base);
    if (!ok || value > 0xFFFF)
        throw std::runtime_error("bad number in fixture row: " + line);
    return static_cast<std::uint16_t>(value);
}

std::vector<TopicRow> readRows()
{
    std::ifstream file(TOPIC_MENU_FIXTURE);
    if (!file)
        throw std::runtime_error("cannot read " TOPIC_MENU_FIXTURE);
    std::vector<TopicRow> rows;
    std::vector<std::u16string> popups;  // the open popups above the current row
    std::string line;
    std::getline(file, line);  // column names
    while (std::getline(file, line)) {
        // Empty fields are kept by the split, so a row with a blank card still has six.
        const QStringList f = QString::fromStdString(line).split(u'\t');
        if (f.size() != 6)
            throw std::runtime_error("fixture row without six fields: " + line);
        TopicRow row;
        row.depth = number(f[0], 10, line);
        row.popup = f[1] == QLatin1String("popup");
        if (!row.popup && f[1] != QLatin1String("entry"))
            throw std::runtime_error("fixture row of unknown kind: " + line);
        // Drops a two-character prefix before reading hex: 0x10 gives 16.
        row.flags = number(f[2].mid(2), 16, line);
        if (!row.popup) {
            row.command = number(f[3], 10, line);
            row.card = f[4].isEmpty() ? 0 : number(f[4], 10, line);
        }
        row.label = unescape(f[5]);
        // A row may go at most one level below the open popups: with two open, depth 3 is accepted
        // and 4 throws.
        if (row.depth < 1 || row.depth > static_cast<int>(popups.size()) + 1)
            throw std::runtime_error("fixture row skips a level: " + line);
        // Closes popups at this row's depth or deeper. With two open, a row of depth 2 keeps just
        // the first, which becomes its path.
        popups.resize(row.depth - 1);
        row.path = popups;
        // Pushed after the path is taken, so a popup is not in its own path, and before the row is
        // moved from.
        if (row.popup)
            popups.push_back(row.label);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::string TopicRow::where() const
{
    QString text;
    for (const auto& p : path)
        text += QString::fromStdU16String(p) + QLatin1String(" > ");
    text += QString::fromStdU16String(label);
    return text.replace(u'\r', QLatin1String("\\r")).replace(u'\n', QLatin1String("\\n")).toStdString();
}

const std::vector<TopicRow>& topicMenuRows()
{
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const std::vector<TopicRow> rows = readRows();
    return rows;
}

std::vector<TopicRow> topicMenuEntries()
{
    std::vector<TopicRow> entries;
    for (const TopicRow& row : topicMenuRows())
        if (!row.popup)
            entries.push_back(row);
    return entries;
}
