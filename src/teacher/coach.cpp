/*
 * Answers the player's calls on the teacher: explain the next step, check the grid, and keep the
 * marks true to the game. Explaining goes by presses, with the progress kept in g.teacher: the
 * first finds a step and says where to look, the second marks it and gives the reason, the third
 * makes the move. In mode play the grid is compared with the puzzle's one solution before a step
 * is looked for. Each public function first drops marks and steps made on another grid, mode or
 * view of the options.
 */
#include "teacher/coach.h"

#include "model/cell_name.h"
#include "model/checks.h"
#include "model/grid.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "model/undo.h"
#include "teacher/lesson.h"
#include "teacher/teacher.h"

namespace {

// The answer is kept until the givens or signs change, so the player's own moves do not cause
// another search. A puzzle without a single solution is remembered too, as a known entry with an
// empty solution.
const std::optional<Puzzle>& solutionOf(Game& g)
{
    std::optional<KnownSolution>& known = g.teacher.known;
    if (!known || !sameGivensAndSigns(known->clues, g.puzzle))
        known = KnownSolution {g.puzzle, onlySolution(g.puzzle)};
    return known->solution;
}

// The board the teacher reasons on: the player's options when shown; else the candidates the
// numbers leave, narrowed by the options the player keeps hidden wherever they still hold the
// solution's number, so that the steps already made there are not explained again.
Board teachingBoard(const Puzzle& p, bool optionsShown, const Puzzle& solution)
{
    Board board = boardOf(p, optionsShown);
    if (optionsShown)
        return board;
    for (int col = 1; col <= p.size; ++col)
        for (int row = 1; row <= p.size; ++row) {
            const Cell& cell = p.cells[col][row];
            const NumberSet kept = cell.options & p.allNumbers;
            // Hidden options that lost the right number must not narrow the board, or the teacher
            // would reason towards a wrong one. With candidates 1, 3 and 4 and options 3 and 4, a
            // solution of 3 leaves 3 and 4, while a solution of 1 leaves all three.
            if (cell.isEmpty() && (kept & solution.cells[col][row].number))
                board.candidates[board.at(col - 1, row - 1)] &= kept;
        }
    return board;
}

BoardMark markOf(const Board& b, CellIndex cell, MarkKind kind, NumberSet numbers = 0)
{
    return {static_cast<std::uint8_t>(b.colOf(cell) + 1),
            static_cast<std::uint8_t>(b.rowOf(cell) + 1), kind, numbers};
}

ExplainedStep explained(const Board& b, const Step& step)
{
    ExplainedStep shown;
    shown.where = step.where;
    shown.sentence = step.sentence;
    // The placed cell gets its own mark below, so it is not marked as a cause as well.
    for (CellIndex cell : step.causes)
        if (cell != step.placedCell)
            shown.marks.push_back(markOf(b, cell, MarkKind::Cause));
    if (step.placedCell != NoCell) {
        shown.marks.push_back(
                markOf(b, step.placedCell, MarkKind::Placed, numberBit(step.placedValue)));
        shown.done = nameOf(b, step.placedCell) + ": added nr." + std::to_string(step.placedValue);
    }
    // Only numbers the cell still has on this board are marked; a removal that takes nothing gets
    // no mark.
    for (const Removal& removal : step.removals)
        if (const NumberSet lost = b.candidates[removal.cell] & removal.values)
            shown.marks.push_back(markOf(b, removal.cell, MarkKind::Removed, lost));
    const std::string removed = removalsText(b, step.removals);
    if (!removed.empty())
        shown.done += (shown.done.empty() ? "" : "; ") + removed;
    return shown;
}

// Both go together: a stepMarked left true would make the next step found be played on the
// following press, before its sentence was shown.
void forgetStep(TeacherMarks& t)
{
    t.step.reset();
    t.stepMarked = false;
}

// The marks on the board become `marks`, made on the game as it is now.
void showMarks(Game& g, std::vector<BoardMark> marks)
{
    // The grid, mode and view are noted even when the marks are empty, because stale also judges a
    // waiting step by them.
    TeacherMarks& t = g.teacher;
    t.marks = std::move(marks);
    t.madeOn = g.puzzle;
    t.madeIn = g.play.mode;
    t.optionsShown = g.play.showOptions;
}

std::vector<BoardMark> mistakeMarks(const Mistakes& mistakes)
{
    std::vector<BoardMark> marks;
    for (const std::vector<GridCell>* cells : {&mistakes.numbers, &mistakes.options})
        for (const GridCell& at : *cells)
            marks.push_back({at.col, at.row, MarkKind::Mistake, 0});
    return marks;
}

// The third press: the step as the player's own move, one undo step.
void makeStep(Game& g, const ExplainedStep& step, const Puzzle& solution)
{
    // Taken before anything changes, so each removal below starts from the candidates the step was
    // explained on.
    const Board board = teachingBoard(g.puzzle, g.play.showOptions, solution);
    // As every move: the hint pass's pending finding goes, and is not drawn again.
    g.hints.pending = HintRule::None;
    showMarks(g, {});
    recorded(g, step.done, [&] {
        const BoardMark* placed = nullptr;
        for (const BoardMark& mark : step.marks) {
            Cell& cell = g.puzzle.cells[mark.col][mark.row];
            if (mark.kind == MarkKind::Removed && cell.isEmpty()) {
                // From what the teacher reasoned on: hidden options that had lost the
                // solution's number were not, and take its candidates back.
                const NumberSet had = board.candidates[board.at(mark.col - 1, mark.row - 1)];
                cell.options = static_cast<NumberSet>(had & ~mark.numbers);
            } else if (mark.kind == MarkKind::Placed) {
                // The placement waits until the loop has written the removals, wherever its mark
                // stands in the list.
                placed = &mark;
            }
        }
        if (!placed) {
            g.changes.say(step.done);
            checkOptions(g);
            return;
        }
        // Hidden options may lack the number, since teachingBoard passes over options that lost
        // it, so it is put back before the number is added.
        g.puzzle.cells[placed->col][placed->row].options |= placed->numbers;
        addNumber(g, placed->col, placed->row,
                  static_cast<std::uint8_t>(highestNumber(placed->numbers)));
    });
}

bool stale(const Game& g)
{
    const TeacherMarks& t = g.teacher;
    return !sameGrid(t.madeOn, g.puzzle) || t.madeIn != g.play.mode
            || t.optionsShown != g.play.showOptions;
}

void dropStale(Game& g)
{
    if (!g.teacher.showsAnything() || !stale(g))
        return;
    // The step goes with its marks: its causes and removals were worked out on a grid or view that
    // no longer holds.
    forgetStep(g.teacher);
    showMarks(g, {});
}

} // namespace

void explainNextStep(Game& g)
{
    dropStale(g);
    TeacherMarks& t = g.teacher;
    if (g.play.mode != GameMode::Play) {
        g.changes.say("explain next step: in mode play");
        return;
    }
    const std::optional<Puzzle>& solution = solutionOf(g);
    if (!solution) {
        g.changes.say("no single solution to explain");
        return;
    }
    if (t.step && t.stepMarked) {
        // A copy is needed, because forgetStep empties t.step before makeStep reads it.
        const ExplainedStep step = *t.step;
        forgetStep(t);
        makeStep(g, step, *solution);
        return;
    }
    if (t.step) {
        t.stepMarked = true;
        showMarks(g, t.step->marks);
        g.changes.say(t.step->sentence);
        return;
    }
    // Reached only with no step waiting. A step found after this check needs no second one, as any
    // change to the grid makes dropStale discard it.
    const Mistakes mistakes = findMistakes(g.puzzle, *solution, g.play.showOptions);
    if (mistakes.any()) {
        std::vector<BoardMark> first = mistakeMarks(mistakes);
        // One mistake at a time is shown here, wrong numbers before wrong options; checkGrid marks
        // them all.
        first.resize(1);
        showMarks(g, first);
        g.changes.say("a mistake first: " + firstMistakeText(mistakes, g.puzzle, *solution));
        return;
    }
    // The order matters: a full grid counts as solved only because mistakes were ruled out just
    // above.
    if (gridFull(g.puzzle)) {
        g.changes.say("the puzzle is solved");
        return;
    }
    const Board board = teachingBoard(g.puzzle, g.play.showOptions, *solution);
    const std::optional<Step> step = nextStep(board);
    if (!step) { // cannot happen while trial completes every puzzle with one solution
        g.changes.say("no step found");
        return;
    }
    // Clears old marks and notes the present grid, mode and view. Without this the next press
    // would compare the new step with an older grid and could drop it as stale.
    showMarks(g, {});
    t.step = explained(board, *step);
    g.changes.say(t.step->where);
}

void checkGrid(Game& g)
{
    dropStale(g);
    // A check ends an explanation under way, so the next press of explain looks for a step afresh.
    forgetStep(g.teacher);
    if (g.play.mode == GameMode::New) {
        const SetterVerdict verdict = judgeSetter(g.puzzle);
        std::vector<BoardMark> open;
        for (const GridCell& at : verdict.differing)
            open.push_back({at.col, at.row, MarkKind::Open, 0});
        showMarks(g, std::move(open));
        g.changes.say(verdictText(verdict));
        return;
    }
    const std::optional<Puzzle>& solution = solutionOf(g);
    if (!solution) {
        showMarks(g, {});
        g.changes.say(NoSingleSolution);
        return;
    }
    const Mistakes mistakes = findMistakes(g.puzzle, *solution, g.play.showOptions);
    showMarks(g, mistakeMarks(mistakes));
    g.changes.say(mistakesReport(mistakes, g.puzzle, *solution));
}

void refreshTeacherMarks(Game& g, bool autoCheck)
{
    dropStale(g);
    // Anything the teacher still shows stays, so the automatic check does not paint over a step
    // being explained. Stale marks are dropped above even when the automatic check is off.
    if (!autoCheck || g.play.mode != GameMode::Play || g.teacher.showsAnything())
        return;
    const std::optional<Puzzle>& solution = solutionOf(g);
    // Stays silent, unlike checkGrid: this check was not asked for, so it shows marks but gives no
    // message.
    if (!solution)
        return;
    const Mistakes mistakes = findMistakes(g.puzzle, *solution, g.play.showOptions);
    if (mistakes.any())
        showMarks(g, mistakeMarks(mistakes));
}
