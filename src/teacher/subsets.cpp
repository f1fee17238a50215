/*
 * Looks for k cells of a line that share k numbers and words the removals that follow. The open
 * cells of every row and column are gathered once, then each size is tried on all lines, the naked
 * form before the hidden one. Both forms first drop members that can't belong to a set of size k,
 * then run through the sets of the rest and return the first that takes a candidate away.
 */
#include "teacher/techniques.h"

#include <bit>

namespace {

// Indexed by k, which stays at 4 or below on boards up to size 9.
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

// The sets of k members of `from` in increasing order, by Gosper's next larger set with as many
// members over the members' ranks: only sets that can fit are looked at.
class SubsetsOf
{
public:
    // Ranks are positions among the members, so gaps in `from` cost nothing. For {2, 3, 5} and k =
    // 2 the ranks run 011, 101, 110, giving {2, 3}, {2, 5}, {3, 5}. With fewer than k members
    // done() holds at once. There is room for 16 members, and k must be at least 1, since next()
    // divides by the lowest set bit.
    SubsetsOf(unsigned from, int k) : count_(bitCount(from)), rank_((1u << k) - 1)
    {
        for (int n = 0; from; from &= from - 1)
            members_[n++] = std::countr_zero(from);
        if (k > count_)
            rank_ = 1u << count_;
    }
    bool done() const { return rank_ >= (1u << count_); }
    unsigned set() const
    {
        unsigned set = 0;
        for (unsigned rest = rank_; rest; rest &= rest - 1)
            set |= 1u << members_[std::countr_zero(rest)];
        return set;
    }
    void next()
    {
        // From 011: lowest is 1, ripple 100, the changed bits 111; shifted right by two they leave
        // 001, so the next rank is 101.
        const unsigned lowest = rank_ & (0u - rank_);
        const unsigned ripple = rank_ + lowest;
        rank_ = ripple | (((rank_ ^ ripple) / lowest) >> 2);
    }

private:
    int count_;
    unsigned rank_;
    int members_[16] = {};
};

std::optional<Step> naked(const Board& b, const OpenLine& open, int k)
{
    const int m = static_cast<int>(open.cells.size());
    unsigned fitting = 0; // cells with at most k candidates
    // A cell with more than k candidates would push the union past k. One with fewer may still
    // belong, as in the triple {1, 2}, {2, 3}, {1, 3}.
    for (int i = 0; i < m; ++i)
        if (bitCount(b.candidates[open.cells[static_cast<std::size_t>(i)]]) <= k)
            fitting |= 1u << i;
    for (SubsetsOf picks(fitting, k); !picks.done(); picks.next()) {
        const unsigned pick = picks.set();
        NumberSet held = 0;
        for (unsigned rest = pick; rest; rest &= rest - 1)
            held |= b.candidates[open.cells[static_cast<std::size_t>(std::countr_zero(rest))]];
        // Fewer than k numbers for k cells is a contradiction, not a subset, and is passed over
        // here.
        if (bitCount(held) != k)
            continue;
        NumberSet elsewhere = 0;
        for (int i = 0; i < m; ++i)
            if (!(pick & (1u << i)))
                elsewhere |= b.candidates[open.cells[static_cast<std::size_t>(i)]];
        // In a line with {1, 4}, {1, 4}, {1, 4, 6}, {2, 4, 6} the first two cells hold {1, 4}, the
        // third loses both and the fourth loses 4. If no other cell holds any of them, the set
        // changes nothing and the search goes on.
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
    unsigned fitting = 0; // numbers of the line with at most k places
    // A number without any place would pass the test on places alone, so it must also be among the
    // line's open candidates.
    for (int n = 1; n <= b.size; ++n)
        if ((open.numbers & (1u << n)) && bitCount(placesOf[n]) <= k)
            fitting |= 1u << n;
    for (SubsetsOf picks(fitting, k); !picks.done(); picks.next()) {
        const NumberSet numbers = static_cast<NumberSet>(picks.set());
        unsigned places = 0;
        for (unsigned rest = numbers; rest; rest &= rest - 1)
            places |= placesOf[std::countr_zero(rest)];
        // If 2 and 5 both have the places 1001, the union has two bits, and the open cells at
        // positions 0 and 3 keep only 2 and 5.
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
        // All other numbers are named here; removeFrom cuts them down to what each cell holds.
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
    // The finders leave the board alone, so these lists stay valid for every size. With k in the
    // outer loop, a pair in the last column comes before a triple in the first row.
    std::vector<OpenLine> lines;
    for (int isRow = 1; isRow >= 0; --isRow)
        for (int index = 0; index < b.size; ++index)
            lines.push_back(openLine(b, {isRow == 1, index}));
    // A naked subset of k cells is a hidden one of the other m - k: sizes up to half cover both.
    for (int k = 2; 2 * k <= b.size; ++k)
        for (const OpenLine& open : lines) {
            // The limit follows the open cells, not the board size: with seven open, a naked four
            // is found as the hidden triple of the other three.
            if (2 * k > static_cast<int>(open.cells.size()))
                continue;
            if (auto step = naked(b, open, k))
                return step;
            if (auto step = hidden(b, open, k))
                return step;
        }
    return std::nullopt;
}
