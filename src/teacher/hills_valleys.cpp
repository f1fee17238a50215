/*
 * Finds an unsettled cell with signs falling away from it on both sides of a line (a hill) or
 * rising on both sides (a valley). All the cells in the two runs differ from each other, so their
 * count alone bounds the number in the middle. findHillValley builds one SignTable, has run
 * collect the cells on either side, and returns the first shape that costs the middle cell a
 * candidate.
 */
#include "teacher/techniques.h"

#include <bit>

namespace {

// The signs between neighbours, from either side: -1 when the first is smaller, 1 when larger.
struct SignTable
{
    // Stays 0 for two cells with no sign between them, which matches neither order and so ends a
    // run.
    std::int8_t between[MaxGameSize * MaxGameSize][MaxGameSize * MaxGameSize] = {};

    explicit SignTable(const Board& b)
    {
        for (const SignPair& sign : b.signs()) {
            between[sign.smaller][sign.larger] = -1;
            between[sign.larger][sign.smaller] = 1;
        }
    }
};

// The cells reached from `position` along `line` in direction `dir`, each one beyond the last in
// the sign's direction `order` (1: each smaller, -1: each larger).
std::vector<CellIndex> run(const Board& b, const SignTable& signs, Line line, int position, int dir,
                           int order)
{
    std::vector<CellIndex> cells;
    // The first pair without a sign, or with one the other way, ends the run. Cells come out
    // nearest first, settled ones included.
    for (int i = position; i + dir >= 0 && i + dir < b.size; i += dir) {
        if (signs.between[lineCell(b, line, i)][lineCell(b, line, i + dir)] != order)
            break;
        cells.push_back(lineCell(b, line, i + dir));
    }
    return cells;
}

} // namespace

std::optional<Step> findHillValley(const Board& b)
{
    // A hill or valley needs a sign on each side of its cell.
    if (b.signCount < 2)
        return std::nullopt;
    const SignTable signs(b);
    for (CellIndex cell = 0; cell < b.cellCount(); ++cell) {
        if (b.settled[cell])
            continue;
        for (const Line line : {Line {true, b.rowOf(cell)}, Line {false, b.colOf(cell)}}) {
            const int position = line.isRow ? b.colOf(cell) : b.rowOf(cell);
            for (const int order : {1, -1}) {
                std::vector<CellIndex> below = run(b, signs, line, position, -1, order);
                const std::vector<CellIndex> after = run(b, signs, line, position, 1, order);
                if (below.empty() || after.empty())
                    continue;
                // From here on the list holds both sides, and for a valley its cells are the
                // larger ones.
                below.insert(below.end(), after.begin(), after.end());
                const int count = static_cast<int>(below.size());
                // A hill is above `count` different numbers; a valley below them.
                const NumberSet outside = order == 1
                        ? static_cast<NumberSet>((2u << count) - 2)
                        : static_cast<NumberSet>(b.allNumbers & ~((2u << (b.size - count)) - 1));
                const NumberSet lost = b.candidates[cell] & outside;
                if (lost == 0)
                    continue;
                Step step;
                step.technique = Technique::HillValley;
                step.form = order == 1 ? "hill" : "valley";
                step.causes = below;
                step.removals.push_back({cell, lost});
                step.where = "look for a " + step.form + " in " + lineName(line);
                step.sentence = nameOf(b, cell)
                        + (order == 1 ? " is greater than " : " is less than ") + namesOf(b, below)
                        + ", all different in " + lineName(line) + ", so " + nameOf(b, cell)
                        + (order == 1 ? " is at least " + std::to_string(count + 1)
                                      : " is at most " + std::to_string(b.size - count))
                        + ": it loses " + numbersText(lost);
                return step;
            }
        }
    }
    return std::nullopt;
}
