/*
 * Drives the finders, either for one step, for a whole recorded path, or only for the verdict.
 * After each applied step the search starts again from the simplest technique, so a hard one is
 * used only where the easier ones find nothing.
 */
#include "teacher/teacher.h"

#include "teacher/propagation.h"
#include "teacher/techniques.h"

namespace {

using Finder = std::optional<Step> (*)(const Board&);

// In the order of AllTechniques.
constexpr Finder Finders[TechniqueCount] = {findSingle, findSignBound, findSubset, findHillValley,
                                            findFish,   findChain,     findTrial};

} // namespace

std::optional<Step> nextStep(const Board& b, Technique hardest)
{
    for (Technique technique : AllTechniques) {
        // The techniques come in rising order, so the first one above the limit ends the search.
        if (technique > hardest)
            break;
        if (auto step = Finders[static_cast<std::size_t>(technique)](b))
            return step;
    }
    return std::nullopt;
}

Path solvePath(Board& board, Technique hardest)
{
    Path path;
    for (;;) {
        // Tested before solved(), so a board that meets both tests is reported as a contradiction.
        if ((path.contradiction = contradiction(board)))
            return path;
        if (solved(board)) {
            path.solved = true;
            return path;
        }
        std::optional<Step> step = nextStep(board, hardest);
        if (!step)
            return path;
        applyStep(board, *step);
        ++path.uses[static_cast<std::size_t>(step->technique)];
        if (!path.hardest || step->technique > *path.hardest)
            path.hardest = step->technique;
        // The step is moved away last, because the counts above still read its technique.
        path.steps.push_back(std::move(*step));
    }
}

bool solvesWithin(Board& board, Technique hardest)
{
    std::vector<Placement> trace;
    std::string why;
    // Each applied step takes something from the board, so the loop ends.
    for (;;) {
        // Singles and single signs to their end reach what singles and chains of signs reach.
        if (!propagateSimple(board, board.cellCount() + 1, trace, why) || contradiction(board))
            return false;
        if (solved(board))
            return true;
        std::optional<Step> step;
        // Singles and sign bounds are left out, as the propagation above has already run them to
        // their end.
        for (Technique technique : AllTechniques)
            if (technique > Technique::SignBound && technique <= hardest
                && (step = Finders[static_cast<std::size_t>(technique)](board)))
                break;
        if (!step)
            return false;
        applyStep(board, *step);
    }
}
