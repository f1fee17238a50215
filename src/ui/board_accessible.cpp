/*
 * Presents the board to Qt's accessibility layer as a table whose cells are made on demand. The
 * installed factory answers for the widget named "board" with a BoardAccessible, and its cellAt
 * registers one BoardCellAccessible per cell and keeps the id; child, childAt and indexOfChild all
 * go through it. The cells hold no game state but only their place, and read the game from the
 * main window at each call, so they stay right when numbers change. Table indices count from 0,
 * the puzzle's columns and rows from 1.
 */
#include "ui/board_accessible.h"

#include "layout/board_geometry.h"
#include "model/cell_name.h"
#include "model/numbers.h"
#include "platform/leaf_accessible.h"
#include "ui/main_window.h"
#include "platform/zoom.h"

#include <utility>

namespace {

constexpr int MaxCells = MaxGameSize * MaxGameSize;

const Puzzle& puzzleOf(const MainWindow& window) { return window.session().game().puzzle; }

// One cell of the table, known by its 1-based column and row. Qt's registry owns it once cellAt
// has registered it, and it reaches the game through its parent, so each query that needs the game
// checks isValid first.
class BoardCellAccessible final : public LeafAccessible, public QAccessibleTableCellInterface
{
public:
    BoardCellAccessible(QWidget* board, int col, int row)
        : LeafAccessible(board), col_(col), row_(row)
    { }

    bool isValid() const override { return board() != nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return QString::fromStdString(cellName(col_, row_));
        // Value and description give the same sentence, so a reader that asks for either one hears
        // the number, signs and marks.
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return cellDescription(board()->mainWindow(), col_, row_);
        return {};
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const Rect r = numberAreaRect(col_, row_);
        return screenRect(*owner(), QRect(r.left, r.top, r.width(), r.height()));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const Game& g = board()->mainWindow().session().game();
        state.focusable = true;
        // Focus here is the game's cursor, not a widget's focus; with the cursor at row 0 no cell
        // matches, as rows start at 1.
        state.focused = g.play.cursorCol == col_ && g.play.cursorRow == row_;
        // Origin alone does not decide: a cell marked as given but without a number is still
        // reported as editable.
        state.readOnly = g.puzzle.cells[col_][row_].origin == Origin::Given
                && g.puzzle.cells[col_][row_].holdsNumber();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface
                ? static_cast<QAccessibleTableCellInterface*>(this)
                : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Back to Qt's 0-based index: the cell made with column 3 answers 2, which cellAt turns into 3
    // again.
    int columnIndex() const override { return col_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const BoardAccessible* board() const
    {
        return owner() ? dynamic_cast<const BoardAccessible*>(parent()) : nullptr;
    }

    int col_;
    int row_;
};

// What the sign between a cell and its neighbour says of the cell: "smaller than B4".
QString signText(Sign sign, bool cellIsFirst, const std::string& neighbour)
{
    if (sign == Sign::None)
        return {};
    // Less means the first cell is the smaller one, and seen from the second cell the sense turns
    // round. A Greater sign seen from its second cell gives false == false, so that cell is
    // "smaller than" its neighbour.
    const bool smaller = (sign == Sign::Less) == cellIsFirst;
    return QString(smaller ? "smaller than " : "larger than ") + QString::fromStdString(neighbour);
}

QString numberList(const Puzzle& p, NumberSet set)
{
    QStringList numbers;
    // Bit n stands for number n and bit 0 is not used here: the set 0b11010 gives "1 3 4".
    for (int n = 1; n <= p.size; ++n)
        if (set & (1 << n))
            numbers << QString::number(n);
    return numbers.join(' ');
}

// The teacher's marks as a screen reader says them, by MarkKind.
constexpr const char* MarkWords[] = {
        "marked: the step rests on it",
        "marked: the step places",
        "marked: the step removes",
        "marked: differs from the solution",
        "marked: the solutions differ here",
};

} // namespace

QString cellDescription(const MainWindow& window, int col, int row)
{
    const Game& g = window.session().game();
    const Puzzle& p = g.puzzle;
    const Cell& cell = p.cells[col][row];
    QStringList parts;
    if (cell.holdsNumber()) {
        static const char* const origins[] = {"given", "entered", "by the solver"};
        parts << QString("%1, %2")
                         .arg(highestNumber(cell.number))
                         .arg(origins[static_cast<int>(cell.origin)]);
    } else {
        parts << (g.play.showOptions ? "empty, options " + numberList(p, cell.options)
                                     : QString("empty"));
    }
    // A sign is stored with the cell to its left or above it. The right and lower signs are
    // therefore the cell's own, while the other two are read from the neighbour with cellIsFirst
    // false. The edge tests come before the access, so no sign is looked up outside the grid.
    const QString signs[] = {
            col < p.size ? signText(cell.rightSign, true, cellName(col + 1, row)) : QString(),
            row < p.size ? signText(cell.belowSign, true, cellName(col, row + 1)) : QString(),
            col > 1 ? signText(p.cells[col - 1][row].rightSign, false, cellName(col - 1, row))
                    : QString(),
            row > 1 ? signText(p.cells[col][row - 1].belowSign, false, cellName(col, row - 1))
                    : QString(),
    };
    for (const QString& sign : signs)
        if (!sign.isEmpty())
            parts << sign;
    // A cell may carry several marks, and each adds its own part; the numbers follow only if the
    // mark has some.
    for (const BoardMark& mark : g.teacher.marks)
        if (mark.col == col && mark.row == row)
            parts << MarkWords[static_cast<int>(mark.kind)]
                            + (mark.numbers ? " " + numberList(p, mark.numbers) : QString());
    return parts.join(", ");
}

BoardAccessible::BoardAccessible(QWidget* board, const MainWindow& window)
    : QAccessibleWidget(board, QAccessible::Table, "board"), window_(window)
{ }

// The registered cells are not children Qt would delete along with the table, so they are taken
// out of the registry here. An id of 0 is a cell that was never asked for.
BoardAccessible::~BoardAccessible()
{
    for (const QAccessible::Id id : cells_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString BoardAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return "board";
    return QAccessibleWidget::text(kind);
}

int BoardAccessible::rowCount() const { return puzzleOf(window_).size; }

int BoardAccessible::columnCount() const { return puzzleOf(window_).size; }

int BoardAccessible::childCount() const { return rowCount() * columnCount(); }

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    // Sized for the largest board at the first call; later calls change nothing, so the reference
    // taken below stays good.
    cells_.resize(MaxCells, 0);
    // The stride is the largest size, not the current one, so an id keeps its cell when the puzzle
    // size changes. With a stride of 9, row 1 and column 2 (0-based) use entry 11 on a board of
    // any size.
    QAccessible::Id& id = cells_[std::size_t(row * MaxGameSize + column)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(
                new BoardCellAccessible(widget(), column + 1, row + 1));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Children run row by row: on a board of size 5, index 7 is row 1, column 2. The test above
    // also keeps columnCount() from being a zero divisor.
    return cellAt(index / columnCount(), index % columnCount());
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Comparing pointers works because cellAt hands out the same registered object each time; the
    // search makes cells not yet asked for along the way.
    for (int i = 0; i < childCount(); ++i)
        if (this->child(i) == child)
            return i;
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    // Both the point and rect() are in screen coordinates. Only number areas count, so a point on
    // a sign between two cells finds nothing.
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* cell = child(i); cell->rect().contains(x, y))
            return cell;
    return nullptr;
}

QString BoardAccessible::columnDescription(int column) const { return QString::number(column + 1); }

QString BoardAccessible::rowDescription(int row) const
{
    return QString(QChar(rowLetter(row + 1)));
}

void installBoardAccessibility()
{
    static bool installed = false;
    // exchange returns the old value, so the first call goes on and later ones leave; a second
    // factory is never installed.
    if (std::exchange(installed, true))
        return;
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        auto* widget = qobject_cast<QWidget*>(object);
        // A null result tells Qt to try its other factories, which keeps the remaining widgets on
        // their usual interfaces.
        if (!widget || widget->objectName() != "board")
            return nullptr;
        if (const auto* window = dynamic_cast<const MainWindow*>(widget->window()))
            return new BoardAccessible(widget, *window);
        return nullptr;
    });
}
