#pragma once
// The player's records: per size and level the puzzles solved (by the player, not by GO), the
// solves, the best and the median time.

#include "io/solve_records.h"

#include <QDialog>

#include <vector>

class QTableWidget;

class RecordsWindow final : public QDialog
{
public:
    RecordsWindow(QWidget* parent, const std::vector<SolveRecord>& records);

    QTableWidget* table;
};
