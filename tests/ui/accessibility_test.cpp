// What assistive technology reads of the main window: the board as a table of cells with their
// numbers, options and signs, and the panel's buttons with their names and states.

#include "main_window_fixture.h"
#include "test_boards.h"

#include "model/cell_name.h"
#include "model/cursor.h"

#include <QAccessible>

namespace {

// Asks Qt for the accessible interfaces of the live widgets and compares what they report with the
// game. Board cells are looked up by name: cell walks the table's children, and describe turns the
// hit into text, so a missing cell shows up as a failed string comparison. Panel buttons are
// reached by child index instead. The second test also presses a button through its accessible
// action, which has to reach the same game g.
class AccessibilityTest : public MainWindowTest
{
protected:
    QAccessibleInterface* board() { return QAccessible::queryAccessibleInterface(boardBox()); }
    // Returns null when no child carries the name. describe checks for that; a caller that uses
    // the result directly must name a cell on the board.
    QAccessibleInterface* cell(const std::string& name)
    {
        QAccessibleInterface* table = board();
        for (int i = 0; i < table->childCount(); ++i)
            if (table->child(i)->text(QAccessible::Name).toStdString() == name)
                return table->child(i);
        return nullptr;
    }
    std::string describe(const std::string& name)
    {
        QAccessibleInterface* found = cell(name);
        return found ? found->text(QAccessible::Description).toStdString() : "no cell " + name;
    }
};

TEST_F(AccessibilityTest, TheBoardIsATableOfCellsWithTheirNumbersOptionsAndSigns)
{
    ASSERT_EQ(board()->role(), QAccessible::Table);
    EXPECT_EQ(board()->childCount(), 25);
    enter(SmallFour);
    QAccessibleTableInterface* table = board()->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 4);
    // Rows and columns count from 0 here, so (2, 3) is the third row, C, and the fourth column.
    EXPECT_EQ(table->cellAt(2, 3)->text(QAccessible::Name), "C4");

    // One sign is read from both of its cells: A1 is smaller than A2, and A2 is larger than A1.
    const std::pair<const char*, const char*> cells[] = {
            {"A1", "1, given, smaller than A2"},
            {"A2", "empty, larger than B2, larger than A1"},
            {"C3", "3, given, larger than C4"},
            {"D1", "empty, larger than C1"},
    };
    for (const auto& [name, description] : cells)
        EXPECT_EQ(describe(name), description) << name;

    chooseMode(GameMode::Play);
    // Has to follow chooseMode, which hides the options.
    showOptions();
    EXPECT_TRUE(describe("B1").starts_with("empty, options ")) << describe("B1");
    placeCursor(1, 2);
    type('2');
    EXPECT_EQ(describe("B1"), "2, entered");
    // The digit sent the cursor on to another empty cell, so its place is read from the game.
    const std::string cursor = cellName(g->play.cursorCol, g->play.cursorRow);
    EXPECT_TRUE(cell(cursor)->state().focused) << "the cursor's cell";
    EXPECT_FALSE(cell(cursor == "A1" ? "A2" : "A1")->state().focused);
}

TEST_F(AccessibilityTest, EveryButtonHasItsNameAndState)
{
    QAccessibleInterface* sizes = QAccessible::queryAccessibleInterface(panel(Panel::Size));
    ASSERT_EQ(sizes->childCount(), 6);
    EXPECT_EQ(sizes->child(1)->text(QAccessible::Name), "size 5 x 5");
    EXPECT_TRUE(sizes->child(1)->state().pressed);
    EXPECT_FALSE(sizes->child(2)->state().pressed);

    QAccessibleInterface* go = QAccessible::queryAccessibleInterface(panel(Panel::Go))->child(0);
    EXPECT_EQ(go->text(QAccessible::Name), "GO");
    EXPECT_TRUE(go->state().disabled) << "mode new";

    // Pressing through assistive technology is a click.
    QAccessibleInterface* comp = QAccessible::queryAccessibleInterface(panel(Panel::Mode))->child(2);
    comp->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(g->play.mode, GameMode::Comp);
    EXPECT_FALSE(go->state().disabled);
}

} // namespace
