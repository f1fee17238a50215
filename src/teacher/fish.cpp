/*
 * Finds a number that k parallel lines can hold only in the same k crossing lines, and takes it
 * from the rest of those crossing lines. findFish picks the size, number and direction; fishOf
 * notes the number's places in each line as a bit mask, tries the sets of k lines and words the
 * first one that removes something as a Step.
 */
#include "teacher/techniques.h"

#include <bit>

namespace {

constexpr const char* FishNames[] = {"", "", "X-wing", "swordfish", "jellyfish"};

// One number's places (unsettled cells holding it) in each base line, as positions across.
std::optional<Step> fishOf(const Board& b, int value, bool baseRows, int k)
{
    const NumberSet bit = static_cast<NumberSet>(1u << value);
    unsigned places[MaxGameSize] = {};
    unsigned candidateBases = 0;
    for (int base = 0; base < b.size; ++base) {
        bool settledHere = false;
        for (int i = 0; i < b.size; ++i) {
            const CellIndex cell = lineCell(b, {baseRows, base}, i);
            if (b.settled[cell])
                settledHere |= b.candidates[cell] == bit;
            else if (b.candidates[cell] & bit)
                places[base] |= 1u << i;
        }
        // A line where the number is settled needs no place for it, and one with more than k
        // places cannot fit into k crossing lines.
        if (!settledHere && bitCount(places[base]) >= 2 && bitCount(places[base]) <= k)
            candidateBases |= 1u << base;
    }
    if (bitCount(candidateBases) < k)
        return std::nullopt;
    // The sets of bases among the candidates, in increasing order.
    for (unsigned pick = (0u - candidateBases) & candidateBases; pick;
         pick = (pick - candidateBases) & candidateBases) {
        // Subtracting the mask walks through its subsets: 1011 gives 0001, 0010, 0011, 1000 and so
        // on up to 1011, then 0, which ends the loop.
        if (bitCount(pick) != k)
            continue;
        unsigned across = 0;
        for (int base = 0; base < b.size; ++base)
            if (pick & (1u << base))
                across |= places[base];
        // The k lines need k different crossing lines for the number, so having just k between
        // them they use up all of these.
        if (bitCount(across) != k)
            continue;
        Step step;
        std::vector<CellIndex> targets;
        for (int cover = 0; cover < b.size; ++cover) {
            if (!(across & (1u << cover)))
                continue;
            for (int base = 0; base < b.size; ++base) {
                const CellIndex cell = lineCell(b, {!baseRows, cover}, base);
                if (pick & (1u << base))
                    step.causes.push_back(cell);
                else if (!b.settled[cell])
                    targets.push_back(cell);
            }
        }
        removeFrom(b, targets, bit, step.removals);
        if (step.removals.empty())
            continue;
        // The picked lines' cells were added whether or not they hold the number; those without it
        // are no reason for the step.
        std::erase_if(step.causes, [&](CellIndex c) { return !(b.candidates[c] & bit); });
        step.technique = Technique::Fish;
        step.form = FishNames[k];
        std::string baseNames, coverNames;
        // The cuts of 4 and 7 characters fit a leading "row " and "column ", so they depend on the
        // wording of lineName.
        for (int i = 0; i < b.size; ++i) {
            if (pick & (1u << i))
                baseNames += (baseNames.empty() ? "" : ", ")
                        + lineName({baseRows, i}).substr(baseRows ? 4 : 7);
            if (across & (1u << i))
                coverNames += (coverNames.empty() ? "" : ", ")
                        + lineName({!baseRows, i}).substr(baseRows ? 7 : 4);
        }
        const std::string bases = baseRows ? "rows " : "columns ";
        const std::string covers = baseRows ? "columns " : "rows ";
        step.where = "look for " + std::string(k == 2 ? "an " : "a ") + step.form + " of "
                + std::to_string(value) + " in the " + (baseRows ? "rows" : "columns");
        step.sentence = "in " + bases + baseNames + ", " + std::to_string(value)
                + " can only go in " + covers + coverNames + ", so "
                + removalsText(b, step.removals);
        return step;
    }
    return std::nullopt;
}

} // namespace

std::optional<Step> findFish(const Board& b)
{
    // Half the size is enough because both directions are tried: at size 7, a fish of four rows
    // has its counterpart in the other three columns.
    for (int k = 2; k <= 4 && 2 * k <= b.size; ++k)
        for (int value = 1; value <= b.size; ++value)
            for (const bool baseRows : {true, false})
                if (auto step = fishOf(b, value, baseRows, k))
                    return step;
    return std::nullopt;
}
