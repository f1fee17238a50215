/*
 * Shows the player's solves as a read-only table in a dialog. The constructor does all the work:
 * recordTable() turns the solves into rows, and each row becomes six cells of text. Nothing is
 * refreshed later, so new solves need a new window.
 */
#include "ui/records_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

RecordsWindow::RecordsWindow(QWidget* parent, const std::vector<SolveRecord>& records)
    : QDialog(parent), table(new QTableWidget(this))
{
    setObjectName("recordsWindow");
    setWindowTitle("Records");
    const std::vector<RecordRow> rows = recordTable(records);
    table->setObjectName("records");
    table->setColumnCount(6);
    table->setRowCount(int(rows.size()));
    table->setHorizontalHeaderLabels({"size", "level", "puzzles", "solves", "best", "median"});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RecordRow& row = rows[i];
        const std::string size = std::to_string(row.size);
        // In the order of the header labels; a new column changes this list, the labels and both
        // counts of 6. A row of size 5 starts with "5x5".
        const std::string texts[] = {size + "x" + size,           row.level,
                                     std::to_string(row.puzzles), std::to_string(row.solves),
                                     clockText(row.bestMs),       clockText(row.medianMs)};
        // The table owns the items it is given.
        for (int column = 0; column < 6; ++column)
            table->setItem(int(i), column,
                           new QTableWidgetItem(QString::fromStdString(texts[column])));
    }
    table->resizeColumnsToContents();

    auto* layout = new QVBoxLayout(this);
    if (rows.empty())
        layout->addWidget(new QLabel("No puzzle solved yet: solve one in mode play.", this));
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the box reports it as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(480, 320);
}
