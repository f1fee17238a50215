#pragma once
// What assistive technology sees of the board: a table of the grid's cells, each named as the
// messages name it ("B3"), with its number or its options, given or entered, and the signs to
// its neighbours.

#include <QAccessibleWidget>

#include <vector>

class MainWindow;

class BoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    BoardAccessible(QWidget* board, const MainWindow& window);
    ~BoardAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;

    // QAccessibleTableInterface: the grid, nothing selectable.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    int columnCount() const override;
    QString rowDescription(int row) const override;
    int rowCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

    const MainWindow& mainWindow() const { return window_; }

private:
    const MainWindow& window_;
    mutable std::vector<QAccessible::Id> cells_; // by (row - 1) * 9 + col - 1; 0: not made yet
};

// Makes BoardAccessible the interface of the main window's board.
void installBoardAccessibility();

// A cell as assistive technology reads it: "5, given", "empty, options 1 3 4", then its signs:
// "smaller than B4".
QString cellDescription(const MainWindow& window, int col, int row);
