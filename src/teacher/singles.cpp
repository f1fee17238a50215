/*
 * Finds the next single on a board and puts it in words, leaving the board as it is. Three
 * searches run in a fixed order: settled numbers are first cleared from their rows and columns,
 * then a cell with one candidate is looked for, then a number with one place in a line. The last
 * two build their step through one helper, so a placement also takes its number from the
 * neighbours in the same step.
 */
#include "teacher/techniques.h"

#include <bit>

namespace {

// The unsettled cells of the row and the column of `cell` that hold `bit`.
std::vector<CellIndex> peersHolding(const Board& b, CellIndex cell, NumberSet bit)
{
    // The row and the column share only `cell`, which is left out, so no peer is listed twice.
    // Settled cells are skipped, so a step built from this list takes nothing from them.
    std::vector<CellIndex> peers;
    for (const Line line : {Line {true, b.rowOf(cell)}, Line {false, b.colOf(cell)}})
        for (int i = 0; i < b.size; ++i) {
            const CellIndex peer = lineCell(b, line, i);
            if (peer != cell && !b.settled[peer] && (b.candidates[peer] & bit))
                peers.push_back(peer);
        }
    return peers;
}

Step placing(const Board& b, CellIndex cell, int value)
{
    Step step;
    step.technique = Technique::Single;
    step.placedCell = cell;
    step.placedValue = value;
    const NumberSet bit = static_cast<NumberSet>(1u << value);
    // A cell with {2, 5} placed as 5 has the set 36; without bit 32 it leaves 4, so the cell loses
    // 2. For a naked single nothing is left and the cell gets no removal of its own.
    if (const NumberSet others = b.candidates[cell] & ~bit)
        step.removals.push_back({cell, static_cast<NumberSet>(others)});
    removeFrom(b, peersHolding(b, cell, bit), bit, step.removals);
    return step;
}

std::optional<Step> settledNumber(const Board& b)
{
    // A placing step clears its own neighbours, so this catches numbers settled in another way.
    // Once the step is applied no open peer holds the number and the search passes this cell.
    for (CellIndex cell = 0; cell < b.cellCount(); ++cell) {
        if (!b.settled[cell])
            continue;
        const std::vector<CellIndex> peers = peersHolding(b, cell, b.candidates[cell]);
        if (peers.empty())
            continue;
        Step step;
        step.technique = Technique::Single;
        step.form = "placed number";
        step.causes = {cell};
        removeFrom(b, peers, b.candidates[cell], step.removals);
        const std::string number = numbersText(b.candidates[cell]);
        step.where = "look at the " + number + " in " + nameOf(b, cell);
        step.sentence = nameOf(b, cell) + " holds " + number + ", so " + namesOf(b, peers)
                + (peers.size() == 1 ? " loses " : " lose ") + number;
        return step;
    }
    return std::nullopt;
}

std::optional<Step> nakedSingle(const Board& b)
{
    for (CellIndex cell = 0; cell < b.cellCount(); ++cell)
        if (!b.settled[cell] && bitCount(b.candidates[cell]) == 1) {
            // Bit n stands for number n, so the position of the one set bit is the value: the set
            // 8 gives 3.
            const int value = std::countr_zero(b.candidates[cell]);
            Step step = placing(b, cell, value);
            step.form = "naked single";
            step.causes = {cell};
            step.where =
                    "look for a cell with one number left in row " + nameOf(b, cell).substr(0, 1);
            step.sentence = nameOf(b, cell) + " can only hold " + std::to_string(value)
                    + ", so it is " + std::to_string(value);
            return step;
        }
    return std::nullopt;
}

std::optional<Step> hiddenSingle(const Board& b)
{
    for (int isRow = 1; isRow >= 0; --isRow)
        for (int index = 0; index < b.size; ++index) {
            const Line line {isRow == 1, index};
            for (int value = 1; value <= b.size; ++value) {
                const NumberSet bit = static_cast<NumberSet>(1u << value);
                int places = 0;
                CellIndex place = NoCell;
                for (int i = 0; i < b.size; ++i) {
                    const CellIndex cell = lineCell(b, line, i);
                    // Counting on from 99 can't give 1, so a number settled in the line is passed
                    // over even if open cells still hold it.
                    if (b.settled[cell] && b.candidates[cell] == bit)
                        places = 99; // settled already
                    else if (!b.settled[cell] && (b.candidates[cell] & bit))
                        ++places, place = cell;
                }
                // No place at all is a contradiction rather than a single, and is passed over too.
                if (places != 1)
                    continue;
                Step step = placing(b, place, value);
                step.form = "hidden single";
                for (int i = 0; i < b.size; ++i)
                    if (lineCell(b, line, i) != place && !b.settled[lineCell(b, line, i)])
                        step.causes.push_back(lineCell(b, line, i));
                step.where = "look where " + std::to_string(value) + " can go in " + lineName(line);
                step.sentence = "only " + nameOf(b, place) + " can hold " + std::to_string(value)
                        + " in " + lineName(line) + ", so " + nameOf(b, place) + " is "
                        + std::to_string(value);
                return step;
            }
        }
    return std::nullopt;
}

} // namespace

std::optional<Step> findSingle(const Board& b)
{
    if (auto step = settledNumber(b))
        return step;
    if (auto step = nakedSingle(b))
        return step;
    return hiddenSingle(b);
}
