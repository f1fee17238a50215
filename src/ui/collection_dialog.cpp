/*
 * Lists the puzzles of a collection in a table and gives back the index of the one picked.
 * chooseFromCollection builds the dialog, whose constructor rates each puzzle and fills its row,
 * and then either hands the dialog to the stored test answer or runs it modally. Rows stand in the
 * order of the vector and sorting is not switched on, so a row number serves directly as the index
 * into puzzles.
 */
#include "ui/collection_dialog.h"

#include "generator/rating.h"
#include "io/solve_records.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The short columns first: a long name takes the room that is left, cut short with "...".
enum Column { NumberColumn, SizeColumn, LevelColumn, SolvedColumn, NameColumn, ColumnCount };

// The flags leave out editing, so a double click accepts the dialog instead of opening an editor
// in the cell. The item has no owner until setItem hands it to the table.
QTableWidgetItem* cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// The function lives in a local static, built at the first call, and is returned by reference so
// that the setter can replace it in place.
std::function<std::optional<std::size_t>(CollectionDialog&)>& testAnswer()
{
    static std::function<std::optional<std::size_t>(CollectionDialog&)> answer;
    return answer;
}

} // namespace

void setCollectionTestAnswer(std::function<std::optional<std::size_t>(CollectionDialog&)> answer)
{
    testAnswer() = std::move(answer);
}

CollectionDialog::CollectionDialog(QWidget* parent, const std::string& name,
                                   const std::vector<CollectedPuzzle>& puzzles,
                                   const std::set<std::string>& solved)
    : QDialog(parent), table(new QTableWidget(int(puzzles.size()), ColumnCount, this))
{
    setObjectName("collectionDialog");
    setWindowTitle(QString::fromStdString("Puzzles in " + name));
    table->setObjectName("puzzles");
    table->setHorizontalHeaderLabels({"#", "size", "level", "solved", "name"});
    table->setTextElideMode(Qt::ElideRight);
    table->setWordWrap(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const Puzzle& puzzle = puzzles[i].puzzle;
        // Rating happens here for each puzzle before the dialog can show, so a long collection
        // delays its opening.
        const Rating rating = ratePuzzle(puzzle);
        const std::string size = std::to_string(puzzle.size);
        const int row = int(i);
        // Numbers shown start at 1 while rows and the returned index start at 0: the puzzle
        // numbered 3 is row 2.
        table->setItem(row, NumberColumn, cell(std::to_string(i + 1)));
        QTableWidgetItem* nameItem = cell(puzzles[i].name);
        // The tooltip keeps the whole name readable when the column cuts it short.
        nameItem->setToolTip(QString::fromStdString(puzzles[i].name));
        table->setItem(row, NameColumn, nameItem);
        table->setItem(row, SizeColumn, cell(size + "x" + size));
        // A rating without a level is told apart by its solution count: 0 gives "no solution",
        // anything else "several solutions".
        table->setItem(row, LevelColumn,
                       cell(rating.level                    ? std::string(levelName(*rating.level))
                                    : rating.solutions == 0 ? "no solution"
                                                            : "several solutions"));
        // The mark is looked up by a key made from the puzzle itself, not from the name the
        // collection gives it.
        table->setItem(row, SolvedColumn, cell(solved.contains(puzzleKey(puzzle)) ? "\u2713" : ""));
    }
    QHeaderView* header = table->horizontalHeader();
    // The call without a column sets all of them, so the exception for the name column has to come
    // after it.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    if (!puzzles.empty())
        table->selectRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(table, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    // Enter then opens the selected puzzle.
    buttons->button(QDialogButtonBox::Open)->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    resize(560, 420);
}

std::size_t CollectionDialog::chosen() const
{
    // currentRow is -1 when no row is current; that is turned into 0 before the cast, which would
    // otherwise make a huge index of it.
    return std::size_t(std::max(0, table->currentRow()));
}

std::optional<std::size_t> chooseFromCollection(QWidget* parent, const std::string& name,
                                                const std::vector<CollectedPuzzle>& puzzles,
                                                const std::set<std::string>& solved)
{
    CollectionDialog dialog(parent, name, puzzles, solved);
    // The test answer receives the fully built dialog, which is never run, and its result is
    // returned as it is.
    if (testAnswer())
        return testAnswer()(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}
