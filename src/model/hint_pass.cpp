/*
 * Turns the findings of the deduction rules into messages and deleted options. A rule fills
 * hints.list and returns a HintRule that is kept in hints.pending; the two belong together, and
 * the list is acted on only while pending is not None. Cell comparisons are tried before subsets,
 * and the first finding ends the search. processHints depends on optionsOk, so hintButtonDown runs
 * checkOptions ahead of it.
 */
#include "model/hint_pass.h"

#include "model/cell_name.h"
#include "model/checks.h"
#include "model/grid.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "model/rules.h"

#include <string_view>

namespace {

constexpr std::string_view RequestText = ".....press HINT or ENTER to eliminate red options";

// By the cell rule that fired.
constexpr std::string_view CellRuleTexts[] = {
        "",
        "(< , >) row compare",
        "(< , >) column compare",
        "(<> , ><) row compare",
        "(<> , ><) column compare",
};

// The entry the texts look for is missing only when placed numbers and options of the line
// contradict each other (a damaged file, or the solver's numbers shown with their options).
constexpr std::string_view LineClashText = "numbers and options of this line disagree";

void showFinding(Game& g, const std::string& text)
{
    g.changes.say(text + std::string(RequestText));
    // Stops at 255, as one more step would wrap the byte to 0.
    if (g.hints.count < 255)
        ++g.hints.count;
}

bool findCellRule(Game& g)
{
    for (std::uint8_t r = 1; r <= g.puzzle.size; ++r)
        for (std::uint8_t c = 1; c <= g.puzzle.size; ++c) {
            // The result goes straight into `pending`, so a search without a finding leaves it at
            // None.
            g.hints.pending = checkCellRules(g.puzzle, g.hints.list, c, r);
            if (g.hints.pending != HintRule::None) {
                // The rule's value indexes CellRuleTexts, so its texts must follow the enumerators
                // from None to ColumnBetween.
                showFinding(
                        g,
                        cellName(c, r) + " "
                                + std::string(CellRuleTexts[static_cast<int>(g.hints.pending)]));
                return true;
            }
        }
    return false;
}

// Reads `pending` to tell a row from a column, so it must be set already. In size 6, k = 1 names
// the cell with a single option, k = 5 the single cell for an option, and 2 to 4 name only the
// line.
std::string subsetText(const Game& g, std::uint8_t line, std::uint8_t k)
{
    std::string text = g.hints.pending == HintRule::RowSubset
            ? "row " + std::string(1, rowLetter(line)) + ": "
            : "column " + std::to_string(line) + ": ";
    if (k == 1)
        return text + singleOptionText(g);
    if (k == g.puzzle.size - 1)
        return text + singleCellText(g);
    return text + "full option cells";
}

bool findSubset(Game& g)
{
    using Rule = HintRule (*)(const Puzzle&, HintList&, std::uint8_t, std::uint8_t);
    // One subset size is tried on all rows and then on all columns before the next size comes up.
    for (std::uint8_t i = 0; i + 1 < g.puzzle.size; ++i) {
        const std::uint8_t k = subsetSize(g.puzzle.size, i);
        for (Rule rule : {&rowSubsetRule, &columnSubsetRule})
            for (std::uint8_t line = 1; line <= g.puzzle.size; ++line) {
                g.hints.pending = rule(g.puzzle, g.hints.list, line, k);
                if (g.hints.pending != HintRule::None) {
                    showFinding(g, subsetText(g, line, k));
                    return true;
                }
            }
    }
    return false;
}

} // namespace

void processHints(Game& g)
{
    if (!g.play.optionsOk)
        return;
    if (!g.play.showOptions) {
        g.changes.say("select SHOW options");
        return;
    }
    // Comes before the search, so that a pending finding is applied and not replaced by a new one.
    if (g.hints.pending != HintRule::None) {
        // applyHints and the choice of message both read `pending`, so it is reset only after
        // them; resetting it first would delete nothing. The comparison relies on the four cell
        // rules standing before the subset rules in HintRule.
        applyHints(g);
        g.changes.say(g.hints.pending <= HintRule::ColumnBetween ? "options deleted"
                                                                 : "hints processed");
        g.hints.pending = HintRule::None;
        checkOptions(g);
        return;
    }
    // findSubset runs only when no cell rule fired; otherwise it would overwrite the list just
    // found.
    if (findCellRule(g) || findSubset(g))
        return;
    g.changes.say("no hints");
}

void applyHints(Game& g)
{
    if (g.hints.pending == HintRule::None)
        return;
    for (int i = 1; i <= MaxGameSize; ++i) {
        const HintEntry& hint = g.hints.list.entries[i];
        // The size may have changed while the finding was pending.
        if (!inGrid(g.puzzle, hint.col, hint.row))
            continue;
        if (hint.removed != 0) {
            NumberSet& options = g.puzzle.cells[hint.col][hint.row].options;
            // Options {1, 2, 5} with {2, 5} removed leave {1}. The mask also drops numbers beyond
            // the current size.
            options = static_cast<NumberSet>(options & g.puzzle.allNumbers & ~hint.removed);
        }
    }
}

std::string singleOptionText(const Game& g)
{
    for (int i = 1; i <= MaxGameSize; ++i) {
        const HintEntry& hint = g.hints.list.entries[i];
        if (hint.found != 0)
            return cellName(hint.col, hint.row) + " single option cell ("
                    + std::to_string(highestNumber(hint.found)) + ")";
    }
    return std::string(LineClashText);
}

std::string singleCellText(const Game& g)
{
    for (int i = 1; i <= MaxGameSize; ++i) {
        const HintEntry& hint = g.hints.list.entries[i];
        if (hint.removed != 0) {
            // What the finding leaves in the cell is the number to name: options {2, 4, 5} with
            // {2, 5} removed keep {4}, so the text says 4.
            const NumberSet kept = static_cast<NumberSet>(g.puzzle.cells[hint.col][hint.row].options
                                                          & ~hint.removed);
            return cellName(hint.col, hint.row) + " single cell for option ("
                    + std::to_string(highestNumber(kept)) + ")";
        }
    }
    return std::string(LineClashText);
}

std::uint8_t subsetSize(std::uint8_t size, std::uint8_t i)
{
    // Even i counts up from 1 and odd i down from size - 1: in size 6, i = 0 to 4 gives 1, 5, 2,
    // 4, 3, so each subset size comes up once.
    return static_cast<std::uint8_t>(i % 2 == 0 ? 1 + i / 2 : size - 1 - i / 2);
}

void hintButtonDown(Game& g)
{
    checkOptions(g);
    if (g.play.optionsOk)
        processHints(g);
}

void dropPendingHint(Game& g)
{
    // Without a pending finding the message line keeps its text.
    if (g.play.mode != GameMode::Play || g.hints.pending == HintRule::None)
        return;
    g.hints.pending = HintRule::None;
    g.changes.say("");
}
