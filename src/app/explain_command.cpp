/*
 * Prints the teacher's steps for a puzzle and the grid they lead to. Solutions are counted first,
 * and only a puzzle with exactly one goes through the full solvePath; the others end with
 * Negative. solvePath works on board itself, so the final grid is read from the board's candidates
 * afterwards.
 */
#include "app/explain_command.h"

#include "generator/puzzle_clues.h"
#include "generator/solution_count.h"
#include "io/puzzle_formats.h"
#include "teacher/teacher.h"

#include <bit>
#include <ostream>

int runExplain(const Arguments& arguments, Console& console)
{
    ReadPuzzle read;
    if (!readPuzzleOperand(arguments.operands[0], console, read))
        return ExitStatus::BadInput;
    const Puzzle puzzle = freshPuzzle(read.puzzle);
    Board board = boardOf(puzzle, false);
    const std::uint32_t solutions = countSolutions(puzzle);
    if (solutions != 1) {
        if (solutions == 0) {
            // Without trial: on a grid with no solution at all its search could run long.
            const Path path = solvePath(board, Technique::Chain);
            console.out << (path.contradiction ? "no solution: " + *path.contradiction
                                               : std::string("no solution"))
                        << "\n";
        } else {
            console.out << "more than one solution\n";
        }
        return ExitStatus::Negative;
    }
    const Path path = solvePath(board);
    std::string text;
    for (std::size_t i = 0; i < path.steps.size(); ++i) {
        const Step& step = path.steps[i];
        text += std::to_string(i + 1) + ". " + std::string(techniqueName(step.technique)) + " ("
                + step.form + "): " + step.sentence + "\n";
    }
    // The position of a cell's lowest candidate bit is its digit: a mask of 32 has only bit 5 set
    // and prints 5.
    for (int row = 0; row < board.size; ++row) {
        for (int col = 0; col < board.size; ++col)
            text += char('0' + std::countr_zero(board.candidates[board.at(col, row)]));
        text += '\n';
    }
    console.out << text;
    return ExitStatus::Success;
}
