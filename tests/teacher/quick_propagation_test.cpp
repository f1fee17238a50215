// The quick propagation that trials and chains lean on, against singles and signs pass by pass
// (teacher/propagation.h) on the boards of real hard paths: the same verdict for every number in
// every cell and, without a contradiction, the same end. And a trial's step does not depend on
// what trials on earlier boards left behind.

#include "teacher/quick_propagation.h"

#include "teacher/propagation.h"
#include "teacher/teacher.h"
#include "teacher/techniques.h"

#include "io/game_id.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<Puzzle> hardPuzzles()
{
    std::ifstream in(KELVARO_TEACHER_TEST_DIR "/sgt_game_ids.txt");
    std::vector<Puzzle> all;
    for (std::string line; std::getline(in, line);) {
        Puzzle puzzle;
        std::string error;
        if (!line.empty() && line[0] != '#' && readGameID(line, puzzle, error))
            all.push_back(puzzle);
    }
    return all;
}

// The boards of the puzzle's path where only trial goes on, each one as trial finds it.
std::vector<Board> trialBoards(const Puzzle& puzzle)
{
    std::vector<Board> boards;
    Board board = boardOf(puzzle, false);
    while (!solved(board) && !contradiction(board)) {
        std::optional<Step> step = nextStep(board, Technique::Chain);
        if (!step) {
            boards.push_back(board);
            step = findTrial(board);
        }
        if (!step)
            break;
        applyStep(board, *step);
    }
    return boards;
}

} // namespace

TEST(QuickPropagation, ReachesTheVerdictAndTheEndOfSinglesAndSignsPassByPass)
{
    int refuted = 0;
    int open = 0;
    for (const Puzzle& puzzle : hardPuzzles())
        for (const Board& board : trialBoards(puzzle)) {
            ASSERT_TRUE(QuickPropagation::atRest(board));
            const QuickPropagation quick(board);
            for (CellIndex cell = 0; cell < board.cellCount(); ++cell)
                for (int value = 1; value <= board.size; ++value) {
                    if (board.settled[cell] || !(board.candidates[cell] & (1u << value)))
                        continue;
                    Board passes = board;
                    settle(passes, cell, value);
                    std::vector<Placement> trace;
                    std::string why;
                    const bool holds = propagateSimple(passes, board.cellCount(), trace, why);
                    Refutation refutation;
                    TrialState end;
                    ASSERT_EQ(quick.refutes(cell, value, board.cellCount(), refutation, &end),
                              !holds)
                            << nameOf(board, cell) << " = " << value;
                    (holds ? open : refuted)++;
                    if (!holds)
                        continue;
                    for (CellIndex other = 0; other < board.cellCount(); ++other) {
                        ASSERT_EQ(end.candidates[other], passes.candidates[other]);
                        ASSERT_EQ(end.settled[other], passes.settled[other]);
                    }
                }
        }
    EXPECT_GT(refuted, 0);
    EXPECT_GT(open, 0);
}

TEST(QuickPropagation, ATrialIsTheSameAfterTrialsOnWiderBoards)
{
    std::vector<std::vector<Board>> paths;
    for (const Puzzle& puzzle : hardPuzzles())
        if (std::vector<Board> boards = trialBoards(puzzle); boards.size() >= 2)
            paths.push_back(std::move(boards));
    ASSERT_GE(paths.size(), 2u);
    for (std::size_t path = 0; path < paths.size(); ++path) {
        const std::vector<Board>& boards = paths[path];
        const Board& elsewhere = paths[(path + 1) % paths.size()].front();
        for (std::size_t i = 1; i < boards.size(); i += 3) {
            // Once after the trials of the path's board before, once after another puzzle's.
            findTrial(boards[i - 1]);
            const std::optional<Step> afterWider = findTrial(boards[i]);
            findTrial(elsewhere);
            const std::optional<Step> afresh = findTrial(boards[i]);
            ASSERT_TRUE(afterWider && afresh);
            EXPECT_EQ(afterWider->sentence, afresh->sentence);
        }
    }
}
