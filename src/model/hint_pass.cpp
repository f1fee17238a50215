#include "model/hint_pass.h"

#include "model/checks.h"
#include "model/game_view.h"
#include "model/grid.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "model/rules.h"
#include "model/state.h"

namespace {

const std::string RequestText = ".....press HINT or ENTER to eliminate red options";

// By the cell rule that fired (hintstate 1..4).
const char* const CellRuleTexts[] = {
        "",
        "(< , >) row compare",
        "(< , >) column compare",
        "(<> , ><) row compare",
        "(<> , ><) column compare",
};

// The entry the texts look for is missing only when placed numbers and options of the line
// contradict each other (a damaged file, or the solver's numbers shown with their options).
const std::string LineClashText = "numbers and options of this line disagree";

void ShowFinding(const std::string& text)
{
    View().PaintHintMarks();
    View().ShowMessage(text + RequestText);
    if (hintcount < 255)
        ++hintcount;
}

bool FindCellRule()
{
    for (std::uint8_t r = 1; r <= gamesize; ++r)
        for (std::uint8_t c = 1; c <= gamesize; ++c) {
            hintstate = CheckCellRules(c, r);
            if (hintstate != 0) {
                ShowFinding(CellName(c, r) + " " + CellRuleTexts[hintstate]);
                return true;
            }
        }
    return false;
}

std::string SubsetText(std::uint8_t line, std::uint8_t k)
{
    std::string text = hintstate == RuleRowSubset ? "row " + CellName(1, line).substr(0, 1) + ": "
                                                  : "column " + std::to_string(line) + ": ";
    if (k == 1)
        return text + SingleOptionText();
    if (k == gamesize - 1)
        return text + SingleCellText();
    return text + "full option cells";
}

bool FindSubset()
{
    using Rule = std::uint8_t (*)(std::uint8_t, std::uint8_t);
    for (std::uint8_t i = 0; i + 1 < gamesize; ++i) {
        const std::uint8_t k = SubsetSize(i);
        for (Rule rule : {&RowSubsetRule, &ColumnSubsetRule})
            for (std::uint8_t line = 1; line <= gamesize; ++line) {
                hintstate = rule(line, k);
                if (hintstate != 0) {
                    ShowFinding(SubsetText(line, k));
                    return true;
                }
            }
    }
    return false;
}

} // namespace

void ProcessHints()
{
    if (!optionsok)
        return;
    if (!showoptions) {
        View().ShowMessage("select SHOW options");
        return;
    }
    if (hintstate != 0) {
        ApplyHints();
        View().ShowMessage(hintstate <= RuleColumnBetween ? "options deleted" : "hints processed");
        hintstate = 0;
        CheckOptions();
        return;
    }
    if (FindCellRule() || FindSubset())
        return;
    View().ShowMessage("no hints");
}

void ApplyHints()
{
    if (hintstate == 0 || hintstate > RuleColumnSubset)
        return;
    for (int i = 1; i <= MaxGameSize; ++i) {
        const THint& hint = hints[i];
        // The size may have changed while the finding was pending.
        if (!InGrid(hint.col, hint.row))
            continue;
        if (hint.delmask != 0) {
            TMask& options = game[hint.col][hint.row].options;
            options = static_cast<TMask>(options & fullmask & ~hint.delmask);
        }
        if (hint.delmask != 0 || hint.setmask != 0) {
            View().ClearCellInner(hint.col, hint.row);
            View().PaintOptions(hint.col, hint.row);
        }
    }
}

std::string SingleOptionText()
{
    for (int i = 1; i <= MaxGameSize; ++i) {
        const THint& hint = hints[i];
        if (hint.setmask != 0)
            return CellName(hint.col, hint.row) + " single option cell ("
                    + std::to_string(MaskNumber(hint.setmask)) + ")";
    }
    return LineClashText;
}

std::string SingleCellText()
{
    for (int i = 1; i <= MaxGameSize; ++i) {
        const THint& hint = hints[i];
        if (hint.delmask != 0) {
            const TMask kept = static_cast<TMask>(game[hint.col][hint.row].options & ~hint.delmask);
            return CellName(hint.col, hint.row) + " single cell for option ("
                    + std::to_string(MaskNumber(kept)) + ")";
        }
    }
    return LineClashText;
}

std::uint8_t SubsetSize(std::uint8_t i)
{
    return static_cast<std::uint8_t>(i % 2 == 0 ? 1 + i / 2 : gamesize - 1 - i / 2);
}

void HintButtonDown()
{
    CheckOptions();
    if (optionsok)
        ProcessHints();
}

void DropPendingHint()
{
    if (gamemode != gmPlay || hintstate == 0)
        return;
    hintstate = 0;
    View().PaintCells();
    View().ShowMessage("");
}
