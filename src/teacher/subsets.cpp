#include "teacher/techniques.h"

#include <bit>

namespace {

constexpr const char* SubsetNames[] = {"", "single", "pair", "triple", "quad"};

// The unsettled cells of a line and the numbers they still need.
struct OpenLine
{
    Line line;
    std::vector<CellIndex> cells;
    NumberSet numbers = 0;
};

OpenLine openLine(const Board& b, Line line)
{
    OpenLine open {line, {}, 0};
    for (int i = 0; i < b.size; ++i) {
        const CellIndex cell = lineCell(b, line, i);
        if (!b.settled[cell]) {
            open.cells.push_back(cell);
            open.numbers |= b.candidates[cell];
        }
    }
    return open;
}

std::optional<Step> naked(const Board& b, const OpenLine& open, int k)
{
    const int m = static_cast<int>(open.cells.size());
    for (unsigned pick = 0; pick < (1u << m); ++pick) {
        if (std::popcount(pick) != k)
            continue;
        NumberSet held = 0;
        std::vector<CellIndex> inside, outside;
        for (int i = 0; i < m; ++i)
            if (pick & (1u << i)) {
                held |= b.candidates[open.cells[static_cast<std::size_t>(i)]];
                inside.push_back(open.cells[static_cast<std::size_t>(i)]);
            } else {
                outside.push_back(open.cells[static_cast<std::size_t>(i)]);
            }
        if (std::popcount(held) != k)
            continue;
        Step step;
        removeFrom(b, outside, held, step.removals);
        if (step.removals.empty())
            continue;
        step.technique = Technique::Subset;
        step.form = std::string("naked ") + SubsetNames[k];
        step.causes = inside;
        step.where = "look for a " + step.form + " in " + lineName(open.line);
        step.sentence = namesOf(b, inside) + " hold only " + numbersText(held) + " in "
                + lineName(open.line) + ", so " + removalsText(b, step.removals);
        return step;
    }
    return std::nullopt;
}

std::optional<Step> hidden(const Board& b, const OpenLine& open, int k)
{
    for (unsigned pick = 0; pick < (2u << b.size); pick += 2) {
        const NumberSet numbers = static_cast<NumberSet>(pick);
        if (std::popcount(pick) != k || (numbers & ~open.numbers))
            continue;
        std::vector<CellIndex> places;
        for (CellIndex cell : open.cells)
            if (b.candidates[cell] & numbers)
                places.push_back(cell);
        if (static_cast<int>(places.size()) != k)
            continue;
        Step step;
        removeFrom(b, places, static_cast<NumberSet>(b.allNumbers & ~numbers), step.removals);
        if (step.removals.empty())
            continue;
        step.technique = Technique::Subset;
        step.form = std::string("hidden ") + SubsetNames[k];
        step.causes = places;
        step.where = "look for a " + step.form + " in " + lineName(open.line);
        step.sentence = "only " + namesOf(b, places) + " can hold " + numbersText(numbers) + " in "
                + lineName(open.line) + ", so " + removalsText(b, step.removals);
        return step;
    }
    return std::nullopt;
}

} // namespace

std::optional<Step> findSubset(const Board& b)
{
    std::vector<OpenLine> lines;
    for (int isRow = 1; isRow >= 0; --isRow)
        for (int index = 0; index < b.size; ++index)
            lines.push_back(openLine(b, {isRow == 1, index}));
    // A naked subset of k cells is a hidden one of the other m - k: sizes up to half cover both.
    for (int k = 2; 2 * k <= b.size; ++k)
        for (const OpenLine& open : lines) {
            if (2 * k > static_cast<int>(open.cells.size()))
                continue;
            if (auto step = naked(b, open, k))
                return step;
            if (auto step = hidden(b, open, k))
                return step;
        }
    return std::nullopt;
}
