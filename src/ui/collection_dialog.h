#pragma once
// The chooser of a file holding several puzzles: each puzzle's number, name, size, level and a
// mark when the player has solved it.

#include "io/puzzle_collection.h"

#include <QDialog>

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QTableWidget;

class CollectionDialog final : public QDialog
{
public:
    CollectionDialog(QWidget* parent, const std::string& name,
                     const std::vector<CollectedPuzzle>& puzzles,
                     const std::set<std::string>& solved);

    QTableWidget* table;
    std::size_t chosen() const; // the selected row
};

// The index the player chose, or nothing when cancelled.
std::optional<std::size_t> chooseFromCollection(QWidget* parent, const std::string& name,
                                                const std::vector<CollectedPuzzle>& puzzles,
                                                const std::set<std::string>& solved);

// An answer that stands in for the player, given the dialog as it would show; an empty
// function shows the dialog again.
void setCollectionTestAnswer(std::function<std::optional<std::size_t>(CollectionDialog&)> answer);
