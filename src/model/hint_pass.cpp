#include "model/hint_pass.h"

#include "model/checks.h"
#include "model/game_view.h"
#include "model/grid.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "model/rules.h"

#include <string_view>

namespace {

constexpr std::string_view RequestText = ".....press HINT or ENTER to eliminate red options";

// By the cell rule that fired (hintstate 1..4).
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

void ShowFinding(TGame& g, const std::string& text)
{
    g.View().PaintHintMarks();
    g.View().ShowMessage(text + std::string(RequestText));
    if (g.hintcount < 255)
        ++g.hintcount;
}

bool FindCellRule(TGame& g)
{
    for (std::uint8_t r = 1; r <= g.gamesize; ++r)
        for (std::uint8_t c = 1; c <= g.gamesize; ++c) {
            g.hintstate = CheckCellRules(g, g, c, r);
            if (g.hintstate != 0) {
                ShowFinding(g, CellName(c, r) + " " + std::string(CellRuleTexts[g.hintstate]));
                return true;
            }
        }
    return false;
}

std::string SubsetText(const TGame& g, std::uint8_t line, std::uint8_t k)
{
    std::string text = g.hintstate == RuleRowSubset ? "row " + CellName(1, line).substr(0, 1) + ": "
                                                    : "column " + std::to_string(line) + ": ";
    if (k == 1)
        return text + SingleOptionText(g);
    if (k == g.gamesize - 1)
        return text + SingleCellText(g);
    return text + "full option cells";
}

bool FindSubset(TGame& g)
{
    using Rule = std::uint8_t (*)(const TPuzzle&, THintList&, std::uint8_t, std::uint8_t);
    for (std::uint8_t i = 0; i + 1 < g.gamesize; ++i) {
        const std::uint8_t k = SubsetSize(g.gamesize, i);
        for (Rule rule : {&RowSubsetRule, &ColumnSubsetRule})
            for (std::uint8_t line = 1; line <= g.gamesize; ++line) {
                g.hintstate = rule(g, g, line, k);
                if (g.hintstate != 0) {
                    ShowFinding(g, SubsetText(g, line, k));
                    return true;
                }
            }
    }
    return false;
}

} // namespace

void ProcessHints(TGame& g)
{
    if (!g.optionsok)
        return;
    if (!g.showoptions) {
        g.View().ShowMessage("select SHOW options");
        return;
    }
    if (g.hintstate != 0) {
        ApplyHints(g);
        g.View().ShowMessage(g.hintstate <= RuleColumnBetween ? "options deleted"
                                                              : "hints processed");
        g.hintstate = 0;
        CheckOptions(g);
        return;
    }
    if (FindCellRule(g) || FindSubset(g))
        return;
    g.View().ShowMessage("no hints");
}

void ApplyHints(TGame& g)
{
    if (g.hintstate == 0 || g.hintstate > RuleColumnSubset)
        return;
    for (int i = 1; i <= MaxGameSize; ++i) {
        const THint& hint = g.hints[i];
        // The size may have changed while the finding was pending.
        if (!InGrid(g, hint.col, hint.row))
            continue;
        if (hint.delmask != 0) {
            TMask& options = g.game[hint.col][hint.row].options;
            options = static_cast<TMask>(options & g.fullmask & ~hint.delmask);
        }
        if (hint.delmask != 0 || hint.setmask != 0) {
            g.View().ClearCellInner(hint.col, hint.row);
            g.View().PaintOptions(hint.col, hint.row);
        }
    }
}

std::string SingleOptionText(const TGame& g)
{
    for (int i = 1; i <= MaxGameSize; ++i) {
        const THint& hint = g.hints[i];
        if (hint.setmask != 0)
            return CellName(hint.col, hint.row) + " single option cell ("
                    + std::to_string(MaskNumber(hint.setmask)) + ")";
    }
    return std::string(LineClashText);
}

std::string SingleCellText(const TGame& g)
{
    for (int i = 1; i <= MaxGameSize; ++i) {
        const THint& hint = g.hints[i];
        if (hint.delmask != 0) {
            const TMask kept =
                    static_cast<TMask>(g.game[hint.col][hint.row].options & ~hint.delmask);
            return CellName(hint.col, hint.row) + " single cell for option ("
                    + std::to_string(MaskNumber(kept)) + ")";
        }
    }
    return std::string(LineClashText);
}

std::uint8_t SubsetSize(std::uint8_t gamesize, std::uint8_t i)
{
    return static_cast<std::uint8_t>(i % 2 == 0 ? 1 + i / 2 : gamesize - 1 - i / 2);
}

void HintButtonDown(TGame& g)
{
    CheckOptions(g);
    if (g.optionsok)
        ProcessHints(g);
}

void DropPendingHint(TGame& g)
{
    if (g.gamemode != gmPlay || g.hintstate == 0)
        return;
    g.hintstate = 0;
    g.View().PaintCells();
    g.View().ShowMessage("");
}
