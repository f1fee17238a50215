#include "model/propagation.h"

#include "model/number_count.h"

#include <array>
#include <bit>

namespace {

bool isSingle(NumberSet m) { return (m & (m - 1)) == 0; }

NumberSet lowest(NumberSet m) { return static_cast<NumberSet>(m & -m); }

// Numbers above the smallest and below the largest of a non-empty set.
NumberSet aboveLowest(NumberSet m) { return static_cast<NumberSet>(~((lowest(m) << 1) - 1)); }
NumberSet belowHighest(NumberSet m)
{
    return static_cast<NumberSet>((1u << (std::bit_width(m) - 1)) - 1);
}

// A small set of search cells with a stack of its members, each cell on it at most once.
class CellQueue
{
public:
    void push(int cell)
    {
        const std::uint64_t bit = std::uint64_t {1} << (cell & 63);
        std::uint64_t& word = queued[cell >> 6];
        if (word & bit)
            return;
        word |= bit;
        cells[length++] = static_cast<std::uint8_t>(cell);
    }
    bool empty() const { return length == 0; }
    int pop()
    {
        const int cell = cells[--length];
        queued[cell >> 6] &= ~(std::uint64_t {1} << (cell & 63));
        return cell;
    }

private:
    std::uint64_t queued[2] = {};
    std::uint8_t cells[MaxSearchCells];
    int length = 0;
};

// The rules, cheapest first: a placed number leaves the cell's row and column; signs bound
// their cells; a line whose cells can take no more numbers than it has cells must use each of
// them, so a number only one cell can take goes there; and with Matching, a line keeps only
// the numbers that some assignment of distinct numbers to all its cells uses.
class Propagation
{
public:
    Propagation(const SearchNetwork& network, NumberSet* cellValues, std::uint32_t dirtyLines,
                PropagationStrength strength)
        : net(network),
          values(cellValues),
          countLines(dirtyLines),
          matchLines(strength == PropagationStrength::Matching ? dirtyLines : 0),
          matching(strength == PropagationStrength::Matching)
    { }

    void changed(int cell)
    {
        const auto k = static_cast<std::size_t>(cell);
        if (isSingle(values[cell]))
            placed[placedCount++] = static_cast<std::uint8_t>(cell); // once: it stays placed
        if ((net.smallerCount[k] | net.largerCount[k]) != 0)
            signsChanged(cell);
    }

    bool run()
    {
        for (;;) {
            if (placedCount > 0) {
                if (!place(placed[--placedCount]))
                    return false;
            } else if (!signed_.empty()) {
                if (!signs(signed_.pop()))
                    return false;
            } else if (countLines != 0) {
                const int line = std::countr_zero(countLines);
                countLines &= countLines - 1;
                if (!countLine(line))
                    return false;
            } else if (matchLines != 0) {
                const int line = std::countr_zero(matchLines);
                matchLines &= matchLines - 1;
                if (!matchLine(line))
                    return false;
            } else {
                return true;
            }
        }
    }

private:
    // Out of line, as grids without signs, where the search meets most of its nodes, never come
    // here and should not pay for it in the code around.
    [[gnu::noinline]] void signsChanged(int cell)
    {
        const auto k = static_cast<std::size_t>(cell);
        signed_.push(cell);
        for (int j = 0; j < net.pairOwnerCount[k]; ++j)
            signed_.push(net.pairOwners[k][static_cast<std::size_t>(j)]);
    }

    bool narrow(int cell, NumberSet keep)
    {
        NumberSet& m = values[cell];
        const auto narrowed = static_cast<NumberSet>(m & keep);
        if (narrowed == m)
            return true;
        if (narrowed == 0)
            return false;
        m = narrowed;
        const std::uint32_t lines = net.lines[static_cast<std::size_t>(cell)];
        countLines |= lines;
        if (matching)
            matchLines |= lines;
        changed(cell);
        return true;
    }

    bool place(int cell)
    {
        const auto k = static_cast<std::size_t>(cell);
        const auto others = static_cast<NumberSet>(~values[cell]);
        for (int j = 0; j < net.peerCount[k]; ++j)
            if (!narrow(net.peers[k][static_cast<std::size_t>(j)], others))
                return false;
        return true;
    }

    // A larger neighbour lies above the cell's smallest number, a smaller one below its largest;
    // chains of signs follow from the fixed point.
    bool signs(int cell)
    {
        const auto k = static_cast<std::size_t>(cell);
        const NumberSet m = values[cell];
        const NumberSet above = aboveLowest(m);
        const NumberSet below = belowHighest(m);
        for (int j = 0; j < net.largerCount[k]; ++j)
            if (!narrow(net.larger[k][static_cast<std::size_t>(j)], above))
                return false;
        for (int j = 0; j < net.smallerCount[k]; ++j)
            if (!narrow(net.smaller[k][static_cast<std::size_t>(j)], below))
                return false;
        for (int j = 0; j < net.smallerPairCount[k]; ++j) {
            const auto& pair = net.smallerPairs[k][static_cast<std::size_t>(j)];
            const auto both = static_cast<NumberSet>(values[pair[0]] | values[pair[1]]);
            if (!narrow(cell, aboveLowest(static_cast<NumberSet>(both & (both - 1)))))
                return false;
        }
        for (int j = 0; j < net.largerPairCount[k]; ++j) {
            const auto& pair = net.largerPairs[k][static_cast<std::size_t>(j)];
            const auto both = static_cast<NumberSet>(values[pair[0]] | values[pair[1]]);
            const auto rest = static_cast<NumberSet>(both & ~(1u << (std::bit_width(both) - 1)));
            if (rest == 0 || !narrow(cell, belowHighest(rest)))
                return false;
        }
        return true;
    }

    // Fewer numbers than cells fail; exactly as many must all be used, so a number that only
    // one open cell can take goes there. Placed numbers have left the other cells already.
    bool countLine(int line)
    {
        const auto l = static_cast<std::size_t>(line);
        const int count = net.lineSize[l];
        const std::uint8_t* cells = net.lineCells[l].data();
        NumberSet once = 0;
        NumberSet twice = 0;
        NumberSet placedHere = 0;
        for (int i = 0; i < count; ++i) {
            const NumberSet m = values[cells[i]];
            twice |= once & m;
            once |= m;
            if (isSingle(m))
                placedHere |= m;
        }
        const int available = countOf(once);
        if (available < count)
            return false;
        if (available > count || placedHere == once)
            return true;
        const auto hidden = static_cast<NumberSet>(once & ~twice & ~placedHere);
        for (int i = 0; hidden && i < count; ++i) {
            const auto only = static_cast<NumberSet>(values[cells[i]] & hidden);
            if (only == 0)
                continue;
            if (!isSingle(only))
                return false;
            if (!narrow(cells[i], only))
                return false;
        }
        return true;
    }

    // A maximum matching of the open cells to numbers; then a number stays with a cell when
    // the cells can make room for it by a chain of moves that ends at a free number or at the
    // number the cell gave up.
    bool matchLine(int line)
    {
        const auto l = static_cast<std::size_t>(line);
        const int size = net.lineSize[l];
        const std::uint8_t* lineCells = net.lineCells[l].data();
        std::uint8_t cells[MaxGameSize];
        NumberSet domain[MaxGameSize];
        NumberSet all = 0;
        int count = 0;
        for (int i = 0; i < size; ++i) {
            const NumberSet m = values[lineCells[i]];
            if (isSingle(m))
                continue;
            cells[count] = lineCells[i];
            domain[count++] = m;
            all |= m;
        }
        // Two open cells are matched as soon as neither is left without a number.
        if (count < 3)
            return true;

        NumberSet mate[MaxGameSize] = {};
        int owner[16];
        NumberSet matched = 0;
        for (int i = 0; i < count; ++i) {
            const auto open = static_cast<NumberSet>(domain[i] & ~matched);
            if (open) {
                mate[i] = lowest(open);
                owner[std::countr_zero(mate[i])] = i;
                matched |= mate[i];
            }
        }
        for (int i = 0; i < count; ++i) {
            NumberSet seen = 0;
            if (mate[i] == 0 && !augment(i, domain, mate, owner, matched, seen))
                return false;
        }

        // reach[v]: the numbers that a chain of moves starting by taking v can end at.
        NumberSet reach[16];
        for (NumberSet rest = all; rest; rest &= static_cast<NumberSet>(rest - 1)) {
            const int v = std::countr_zero(rest);
            const auto bit = static_cast<NumberSet>(1u << v);
            reach[v] = (matched & bit) ? static_cast<NumberSet>(domain[owner[v]] | bit) : bit;
        }
        for (NumberSet via = all; via; via &= static_cast<NumberSet>(via - 1)) {
            const int k = std::countr_zero(via);
            const auto bit = static_cast<NumberSet>(1u << k);
            for (NumberSet rest = all; rest; rest &= static_cast<NumberSet>(rest - 1)) {
                const int v = std::countr_zero(rest);
                if (reach[v] & bit)
                    reach[v] |= reach[k];
            }
        }
        // A line whose moves lead from every number to every other keeps all its numbers.
        NumberSet everywhere = all;
        for (NumberSet rest = all; rest; rest &= static_cast<NumberSet>(rest - 1))
            everywhere &= reach[std::countr_zero(rest)];
        const auto free = static_cast<NumberSet>(all & ~matched);
        for (int i = 0; i < count && everywhere != all; ++i) {
            const auto ends = static_cast<NumberSet>(mate[i] | free);
            NumberSet keep = mate[i];
            for (NumberSet rest = static_cast<NumberSet>(domain[i] & ~mate[i]); rest;
                 rest &= static_cast<NumberSet>(rest - 1)) {
                const int v = std::countr_zero(rest);
                if (reach[v] & ends)
                    keep |= static_cast<NumberSet>(1u << v);
            }
            if (keep != domain[i] && !narrow(cells[i], keep))
                return false;
        }
        // What is left is closed under this rule; only the others can narrow the line further.
        matchLines &= ~(1u << line);
        return true;
    }

    static bool augment(int i, const NumberSet* domain, NumberSet* mate, int* owner,
                        NumberSet& matched, NumberSet& seen)
    {
        for (NumberSet rest = static_cast<NumberSet>(domain[i] & ~seen); rest;
             rest &= static_cast<NumberSet>(rest - 1)) {
            const NumberSet bit = lowest(rest);
            seen |= bit;
            const int v = std::countr_zero(bit);
            if (!(matched & bit) || augment(owner[v], domain, mate, owner, matched, seen)) {
                mate[i] = bit;
                owner[v] = i;
                matched |= bit;
                return true;
            }
        }
        return false;
    }

    const SearchNetwork& net;
    NumberSet* values;
    std::uint8_t placed[MaxSearchCells]; // cells whose number is to leave their row and column
    int placedCount = 0;
    CellQueue signed_; // cells whose signs are to bound their neighbours
    std::uint32_t countLines;
    std::uint32_t matchLines;
    bool matching;
};

} // namespace

bool propagate(const SearchNetwork& net, NumberSet* values, std::uint32_t dirtyLines,
               const std::uint8_t* changed, int changedCount, PropagationStrength strength)
{
    Propagation propagation(net, values, dirtyLines, strength);
    for (int i = 0; i < changedCount; ++i) {
        if (values[changed[i]] == 0) // a cell that could take no number from the start
            return false;
        propagation.changed(changed[i]);
    }
    return propagation.run();
}
