#include "model/propagation.h"

#include <bit>

namespace {

bool IsSingle(TMask m) { return (m & (m - 1)) == 0; }

TMask Lowest(TMask m) { return static_cast<TMask>(m & -m); }

// Numbers above the smallest and below the largest of a non-empty set.
TMask AboveLowest(TMask m) { return static_cast<TMask>(~((Lowest(m) << 1) - 1)); }
TMask BelowHighest(TMask m) { return static_cast<TMask>((1u << (std::bit_width(m) - 1)) - 1); }

class Propagation
{
public:
    Propagation(const SearchNetwork& net, TMask* values, std::uint32_t dirtyLines,
                PropagationStrength strength)
        : net(net), values(values), dirtyLines(dirtyLines), strength(strength)
    { }

    void QueueSigns(int cell)
    {
        const auto k = static_cast<std::size_t>(cell);
        if ((net.smallerCount[k] | net.largerCount[k]) == 0)
            return;
        const std::uint64_t bit = std::uint64_t {1} << (cell & 63);
        std::uint64_t& word = queuedSigns[cell >> 6];
        if (word & bit)
            return;
        word |= bit;
        signQueue[queueLength++] = static_cast<std::uint8_t>(cell);
    }

    bool Run()
    {
        for (;;) {
            while (queueLength > 0) {
                const int cell = signQueue[--queueLength];
                queuedSigns[cell >> 6] &= ~(std::uint64_t {1} << (cell & 63));
                if (!Signs(cell))
                    return false;
            }
            if (dirtyLines == 0)
                return true;
            const int line = std::countr_zero(dirtyLines);
            dirtyLines &= dirtyLines - 1;
            if (!(strength == PropagationStrength::Matching ? MatchLine(line) : BasicLine(line)))
                return false;
        }
    }

private:
    bool Narrow(int cell, TMask keep)
    {
        TMask& m = values[cell];
        const auto narrowed = static_cast<TMask>(m & keep);
        if (narrowed == m)
            return true;
        if (narrowed == 0)
            return false;
        m = narrowed;
        dirtyLines |= net.lines[static_cast<std::size_t>(cell)];
        QueueSigns(cell);
        return true;
    }

    // A cell bounds its neighbours across signs: a larger one lies above its smallest number,
    // a smaller one below its largest. Chains of signs follow from the fixed point.
    bool Signs(int cell)
    {
        const auto k = static_cast<std::size_t>(cell);
        const TMask m = values[cell];
        const TMask above = AboveLowest(m);
        const TMask below = BelowHighest(m);
        for (int j = 0; j < net.largerCount[k]; ++j)
            if (!Narrow(net.larger[k][static_cast<std::size_t>(j)], above))
                return false;
        for (int j = 0; j < net.smallerCount[k]; ++j)
            if (!Narrow(net.smaller[k][static_cast<std::size_t>(j)], below))
                return false;
        return true;
    }

    // Placed numbers leave the other cells of the line; a number that only one cell can take
    // goes there when the line must use every number its cells can take.
    bool BasicLine(int line)
    {
        const auto l = static_cast<std::size_t>(line);
        const int count = net.lineSize[l];
        const std::uint8_t* cells = net.lineCells[l].data();
        TMask placed = 0;
        TMask once = 0;
        TMask twice = 0;
        for (int i = 0; i < count; ++i) {
            const TMask m = values[cells[i]];
            if (IsSingle(m)) {
                if (placed & m)
                    return false;
                placed |= m;
            }
            twice |= once & m;
            once |= m;
        }
        const int available = std::popcount(once);
        if (available < count)
            return false;
        const TMask hidden = available == count ? static_cast<TMask>(once & ~twice & ~placed) : 0;
        if ((placed | hidden) == 0)
            return true;
        for (int i = 0; i < count; ++i) {
            const TMask m = values[cells[i]];
            if (IsSingle(m))
                continue;
            const auto only = static_cast<TMask>(m & hidden);
            if (only && !IsSingle(only))
                return false;
            if (!Narrow(cells[i], only ? only : static_cast<TMask>(~placed)))
                return false;
        }
        return true;
    }

    // Every number that some assignment of distinct numbers to the whole line uses, and no
    // other: a maximum matching of cells to numbers, then a number is kept for a cell when the
    // cells can make room for it, by a chain of moves that ends at a free number or at the
    // number the cell gave up.
    bool MatchLine(int line)
    {
        const auto l = static_cast<std::size_t>(line);
        const int count = net.lineSize[l];
        const std::uint8_t* cells = net.lineCells[l].data();
        TMask domain[MaxGameSize];
        TMask all = 0;
        for (int i = 0; i < count; ++i) {
            domain[i] = values[cells[i]];
            all |= domain[i];
        }
        if (std::popcount(all) < count)
            return false;

        TMask mate[MaxGameSize] = {};
        int owner[16];
        TMask matched = 0;
        for (int i = 0; i < count; ++i) {
            const auto open = static_cast<TMask>(domain[i] & ~matched);
            if (open) {
                mate[i] = Lowest(open);
                owner[std::countr_zero(mate[i])] = i;
                matched |= mate[i];
            }
        }
        for (int i = 0; i < count; ++i) {
            TMask seen = 0;
            if (mate[i] == 0 && !Augment(i, domain, mate, owner, matched, seen))
                return false;
        }

        // reach[v]: the numbers that a chain of moves starting by taking v can end at.
        TMask reach[16];
        for (TMask rest = all; rest; rest &= static_cast<TMask>(rest - 1)) {
            const int v = std::countr_zero(rest);
            const auto bit = static_cast<TMask>(1u << v);
            reach[v] = (matched & bit) ? static_cast<TMask>(domain[owner[v]] | bit) : bit;
        }
        for (TMask via = all; via; via &= static_cast<TMask>(via - 1)) {
            const int k = std::countr_zero(via);
            const auto bit = static_cast<TMask>(1u << k);
            for (TMask rest = all; rest; rest &= static_cast<TMask>(rest - 1)) {
                const int v = std::countr_zero(rest);
                if (reach[v] & bit)
                    reach[v] |= reach[k];
            }
        }
        const auto free = static_cast<TMask>(all & ~matched);
        for (int i = 0; i < count; ++i) {
            const auto ends = static_cast<TMask>(mate[i] | free);
            TMask keep = mate[i];
            for (TMask rest = static_cast<TMask>(domain[i] & ~mate[i]); rest;
                 rest &= static_cast<TMask>(rest - 1)) {
                const int v = std::countr_zero(rest);
                if (reach[v] & ends)
                    keep |= static_cast<TMask>(1u << v);
            }
            if (keep != domain[i] && !Narrow(cells[i], keep))
                return false;
        }
        // What is left is closed under this rule; only the signs can narrow the line further.
        dirtyLines &= ~(1u << line);
        return true;
    }

    static bool Augment(int i, const TMask* domain, TMask* mate, int* owner, TMask& matched,
                        TMask& seen)
    {
        for (TMask rest = static_cast<TMask>(domain[i] & ~seen); rest;
             rest &= static_cast<TMask>(rest - 1)) {
            const TMask bit = Lowest(rest);
            seen |= bit;
            const int v = std::countr_zero(bit);
            if (!(matched & bit) || Augment(owner[v], domain, mate, owner, matched, seen)) {
                mate[i] = bit;
                owner[v] = i;
                matched |= bit;
                return true;
            }
        }
        return false;
    }

    const SearchNetwork& net;
    TMask* values;
    std::uint32_t dirtyLines;
    PropagationStrength strength;
    std::uint64_t queuedSigns[2] = {};
    std::uint8_t signQueue[MaxSearchCells];
    int queueLength = 0;
};

} // namespace

bool Propagate(const SearchNetwork& net, TMask* values, std::uint32_t dirtyLines,
               const std::uint8_t* changed, int changedCount, PropagationStrength strength)
{
    Propagation propagation(net, values, dirtyLines, strength);
    for (int i = 0; i < changedCount; ++i)
        propagation.QueueSigns(changed[i]);
    return propagation.Run();
}
