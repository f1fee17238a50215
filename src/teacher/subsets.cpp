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

// The next larger set with as many members (Gosper): sets of k members in increasing order,
// without the look at every set of any size.
unsigned nextOfSameCount(unsigned set)
{
    const unsigned lowest = set & (0u - set);
    const unsigned ripple = set + lowest;
    return ripple | (((set ^ ripple) / lowest) >> 2);
}

std::optional<Step> naked(const Board& b, const OpenLine& open, int k)
{
    const int m = static_cast<int>(open.cells.size());
    for (unsigned pick = (1u << k) - 1; pick < (1u << m); pick = nextOfSameCount(pick)) {
        NumberSet held = 0;
        for (unsigned rest = pick; rest; rest &= rest - 1)
            held |= b.candidates[open.cells[static_cast<std::size_t>(std::countr_zero(rest))]];
        if (bitCount(held) != k)
            continue;
        NumberSet elsewhere = 0;
        for (int i = 0; i < m; ++i)
            if (!(pick & (1u << i)))
                elsewhere |= b.candidates[open.cells[static_cast<std::size_t>(i)]];
        if (!(elsewhere & held))
            continue;
        std::vector<CellIndex> inside, outside;
        for (int i = 0; i < m; ++i)
            (pick & (1u << i) ? inside : outside)
                    .push_back(open.cells[static_cast<std::size_t>(i)]);
        Step step;
        removeFrom(b, outside, held, step.removals);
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
    // Where each number can go, as positions in the open cells.
    unsigned placesOf[MaxGameSize + 1] = {};
    for (std::size_t i = 0; i < open.cells.size(); ++i)
        for (int n = 1; n <= b.size; ++n)
            if (b.candidates[open.cells[i]] & (1u << n))
                placesOf[n] |= 1u << i;
    // Sets of k numbers from 1 up, in increasing order.
    for (unsigned pick = (1u << k) - 1; pick < (1u << b.size); pick = nextOfSameCount(pick)) {
        const NumberSet numbers = static_cast<NumberSet>(pick << 1);
        if (numbers & ~open.numbers)
            continue;
        unsigned places = 0;
        for (unsigned rest = numbers; rest; rest &= rest - 1)
            places |= placesOf[std::countr_zero(rest)];
        if (bitCount(places) != k)
            continue;
        NumberSet others = 0;
        for (std::size_t i = 0; i < open.cells.size(); ++i)
            if (places & (1u << i))
                others |= static_cast<NumberSet>(b.candidates[open.cells[i]] & ~numbers);
        if (others == 0)
            continue;
        std::vector<CellIndex> cells;
        for (std::size_t i = 0; i < open.cells.size(); ++i)
            if (places & (1u << i))
                cells.push_back(open.cells[i]);
        Step step;
        removeFrom(b, cells, static_cast<NumberSet>(b.allNumbers & ~numbers), step.removals);
        step.technique = Technique::Subset;
        step.form = std::string("hidden ") + SubsetNames[k];
        step.causes = cells;
        step.where = "look for a " + step.form + " in " + lineName(open.line);
        step.sentence = "only " + namesOf(b, cells) + " can hold " + numbersText(numbers) + " in "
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
