// The teacher on real puzzles, on hard ones of another generator and on ours of every size and
// level: no step ever takes the solution's number from
// a cell, and every puzzle with one solution is solved to the end. The fast search behind "GO"
// is the oracle.

#include "teacher/teacher.h"

#include "generator/generator.h"
#include "io/game_id.h"
#include "model/solution_search.h"
#include "puzzle_text.h"
#include "written_search.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

struct Named
{
    std::string name;
    Puzzle puzzle;
};

std::vector<Named> publicPuzzles()
{
    std::vector<Named> all;
    for (const char* file : {"usp.txt", "hpc9.txt", "hcmus.txt", "josephw.txt"})
        for (const TextPuzzle& text : loadPuzzles(file))
            all.push_back({std::string(file) + ":" + text.name, enteredPuzzle(text)});
    return all;
}

std::vector<Named> generatedPuzzles()
{
    std::ifstream in(KELVARO_TEACHER_TEST_DIR "/sgt_game_ids.txt");
    std::vector<Named> all;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        Named named {line, {}};
        std::string error;
        if (!readGameID(line, named.puzzle, error))
            ADD_FAILURE() << line << ": " << error;
        all.push_back(named);
    }
    return all;
}

// The first solution and whether there is a second, by the fast search.
struct Truth
{
    int solutions = 0;
    Puzzle first;
};

Truth truthOf(const Puzzle& puzzle)
{
    Truth truth;
    Puzzle work = puzzle;
    SolutionSearch search(work);
    while (truth.solutions < 2
           && search.run(work, std::numeric_limits<std::uint64_t>::max())
                   == SolutionSearch::Outcome::Solution)
        if (++truth.solutions == 1)
            truth.first = work;
    return truth;
}

// Steps through the whole path, checking every step against the solution.
void checkPath(const Named& named)
{
    SCOPED_TRACE(named.name);
    const Truth truth = truthOf(named.puzzle);
    Board board = boardOf(named.puzzle, false);
    if (truth.solutions != 1) {
        // Without one solution the path ends early: in a contradiction or stuck.
        const Path path = solvePath(board);
        EXPECT_FALSE(path.solved && truth.solutions == 0);
        return;
    }
    for (int count = 0; !solved(board); ++count) {
        ASSERT_FALSE(contradiction(board)) << *contradiction(board);
        const std::optional<Step> step = nextStep(board);
        ASSERT_TRUE(step) << "stuck after " << count << " steps";
        ASSERT_TRUE(changes(board, *step)) << step->sentence;
        applyStep(board, *step);
        for (CellIndex cell = 0; cell < board.cellCount(); ++cell) {
            const NumberSet wanted =
                    truth.first.cells[board.colOf(cell) + 1][board.rowOf(cell) + 1].number;
            ASSERT_TRUE(board.candidates[cell] & wanted)
                    << techniqueName(step->technique) << ": " << step->sentence << " took "
                    << nameOf(board, cell) << "'s number";
        }
    }
}

} // namespace

TEST(TeacherSoundness, PublicPuzzles)
{
    const std::vector<Named> puzzles = publicPuzzles();
    ASSERT_EQ(puzzles.size(), 129u);
    for (const Named& named : puzzles)
        checkPath(named);
}

TEST(TeacherSoundness, HardGeneratedPuzzles)
{
    const std::vector<Named> puzzles = generatedPuzzles();
    ASSERT_EQ(puzzles.size(), 20u);
    for (const Named& named : puzzles)
        checkPath(named);
}

TEST(TeacherSoundness, OurPuzzlesOfEverySizeAndLevel)
{
    for (std::uint8_t size = MinGameSize; size <= MaxGameSize; ++size)
        for (const Level level : AllLevels)
            if (fittingLevel(size, level) == level)
                checkPath({generatedPuzzleName(size, level, 5), generatePuzzle(size, level, 5)});
}
