// The catalogue table's reader and what the build writes from it: a
// malformed table is refused with the row named, and a good one gives the
// menu script, command table and flat list it spells, special labels
// included.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "catalogue_outputs.h"
#include "catalogue_table.h"
#include "topic_tree.h"

namespace {

const std::string kIntroduction = "472\t485\t220\t24\t0\t-\t-\n";

// The rows of `table`, read and arranged as the generator does; throws as it does.
std::vector<catalogue::TopicItem> readTree(const std::string& table)
{
    std::istringstream in(table);
    return catalogue::topicTree(catalogue::parseCatalogueTable(in, "t.tsv"), "t.tsv");
}

TEST(CatalogueTable, RefusesAMalformedTableNamingTheRow)
{
    struct Case {
        const char* what;
        std::string rows;  // after the introduction card, on line 2 on
        std::string message;  // how the error begins
    };
    const Case cases[] = {
        {"a command twice", "432\t9\t9\t1\t0\t32810\tA > x\n433\t9\t9\t1\t0\t32810\tA > y\n",
         "t.tsv:3: command 32810 is given twice (first on line 2)"},
        {"a card twice", "432\t9\t9\t1\t0\t32810\tA > x\n432\t9\t9\t1\t0\t32811\tA > y\n",
         "t.tsv:3: card 432 is listed twice (first on line 2)"},
        {"no card", "\t9\t9\t1\t0\t32810\tA > x\n", "t.tsv:2: bad card number \"\""},
        {"a field missing", "432\t9\t9\t1\t32810\tA > x\n", "t.tsv:2: 6 fields, not 7"},
        {"a card number that is not one", "43x\t9\t9\t1\t0\t32810\tA > x\n", "t.tsv:2: bad card number \"43x\""},
        {"a depth of 8 bits", "432\t9\t9\t8\t0\t32810\tA > x\n", "t.tsv:2: depth 8, not 1 or 24"},
        {"a command beyond 16 bits", "432\t9\t9\t1\t0\t65536\tA > x\n", "t.tsv:2: bad command \"65536\""},
        {"a command without a path", "432\t9\t9\t1\t0\t32810\t-\n", "t.tsv:2: a command without a menu path"},
        {"a path without a command", "432\t9\t9\t1\t0\t-\tA > x\n", "t.tsv:2: a menu path without a command"},
        {"an empty label", "432\t9\t9\t1\t0\t32810\tA > \n", "t.tsv:2: an empty label in menu path \"A > \""},
        {"an unknown escape", "432\t9\t9\t1\t0\t32810\tA > x\\t\n", "t.tsv:2: unknown escape in label \"x\\t\""},
        {"a popup resumed after other items",
         "432\t9\t9\t1\t0\t32810\tA > B > x\n433\t9\t9\t1\t0\t32811\tA > y\n434\t9\t9\t1\t0\t32812\tA > B > z\n",
         "t.tsv:4: A > B > z: popup \"A > B\" comes again after other items (first on line 2)"},
        {"a path twice", "432\t9\t9\t1\t0\t32810\tA > x\n433\t9\t9\t1\t0\t32811\tA > x\n",
         "t.tsv:3: A > x: an entry of this path is in the menu already (line 2)"},
        {"an entry that is also a popup", "432\t9\t9\t1\t0\t32810\tA > B\n433\t9\t9\t1\t0\t32811\tA > B > x\n",
         "t.tsv:3: A > B > x: \"A > B\" is an entry (line 2) and a popup here"},
        {"a popup that is also an entry", "432\t9\t9\t1\t0\t32810\tA > B > x\n433\t9\t9\t1\t0\t32811\tA > B\n",
         "t.tsv:3: A > B: a popup of this path is in the menu already (line 2)"},
    };
    for (const Case& c : cases) {
        try {
            readTree(kIntroduction + c.rows);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << c.what << ": " << e.what();
        }
    }
}

TEST(CatalogueTable, GivesTheMenuScriptCommandTableAndListItSpells)
{
    // A label with CR and LF, one with a quote and a backslash, blanks kept
    // at both ends; popups where their first entries are.
    const std::string table = "# a comment\n" + kIntroduction +
                              "432\t9\t9\t1\t0\t33234\tA > 矩\\r\\n阵\n"
                              "433\t9\t9\t24\t0\t32811\tA > B > \"q\" \\\\ \n"
                              "434\t9\t9\t1\t2\t32778\tA >  x\n"
                              "435\t9\t9\t1\t0\t32812\tC > y\n";
    std::istringstream in(table);
    const auto rows = catalogue::parseCatalogueTable(in, "t.tsv");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_FALSE(rows[0].command);
    EXPECT_EQ(rows[2].menuPath, (std::vector<std::string>{"A", "B", "\"q\" \\ "}));
    EXPECT_EQ(rows[2].bitsPerPixel, 24);
    EXPECT_EQ(rows[3].coloursUsed, 2);
    EXPECT_EQ(rows[3].line, 5);
    const auto bar = catalogue::topicTree(rows, "t.tsv");

    EXPECT_EQ(catalogue::menuScript(bar),
              "// The topic menu, written by the build from res/cards/cards.tsv; do not edit.\n"
              "IDR_TOPIC_MENU MENU\n"
              "BEGIN\n"
              "    POPUP \"A\"\n"
              "    BEGIN\n"
              "        MENUITEM \"矩\\r\\n阵\", 33234\n"
              "        POPUP \"B\"\n"
              "        BEGIN\n"
              "            MENUITEM \"\"\"q\"\" \\\\ \", 32811\n"
              "        END\n"
              "        MENUITEM \" x\", 32778\n"
              "    END\n"
              "    POPUP \"C\"\n"
              "    BEGIN\n"
              "        MENUITEM \"y\", 32812\n"
              "    END\n"
              "END\n");
    const std::string commands = catalogue::commandTable(rows);
    EXPECT_NE(commands.find("\nCARD_COMMAND(33234, 432)\nCARD_COMMAND(32811, 433)\nCARD_COMMAND(32778, 434)\n"
                            "CARD_COMMAND(32812, 435)\n"),
              std::string::npos)
        << commands;
    EXPECT_EQ(commands.find("472"), std::string::npos) << "the introduction has no entry";
    EXPECT_EQ(catalogue::flatMenu(bar),
              "depth\tkind\tcommand\tcard\tlabel\n"
              "1\tpopup\t\t\tA\n"
              "2\tentry\t33234\t432\t矩\\r\\n阵\n"
              "2\tpopup\t\t\tB\n"
              "3\tentry\t32811\t433\t\"q\" \\\\ \n"
              "2\tentry\t32778\t434\t x\n"
              "1\tpopup\t\t\tC\n"
              "2\tentry\t32812\t435\ty\n");
}

}  // namespace
