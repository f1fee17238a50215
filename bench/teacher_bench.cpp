// The teacher's whole path on every real puzzle, on our 9 x 9 puzzles of every level (seeds 0..9)
// and on the puzzles of game-ID files: the time of a path (median and worst per size) and how
// many puzzles each level takes. A plain timing program: kelvaro_teacher_bench [GAME-ID-FILE]...

#include "teacher/teacher.h"

#include "generator/generator.h"
#include "generator/rating.h"
#include "io/game_id.h"
#include "puzzle_text.h"
#include "written_search.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Timed
{
    std::string name;
    int size = 0;
    double ms = 0;
    bool solved = false;
    std::optional<Technique> hardest;
};

// CPU time of this thread: other work on a shared machine does not count.
double threadMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

Timed timePath(const std::string& name, const Puzzle& puzzle)
{
    Timed timed {name, puzzle.size, 0, false, std::nullopt};
    const double start = threadMilliseconds();
    Board board = boardOf(puzzle, false);
    const Path path = solvePath(board);
    timed.ms = threadMilliseconds() - start;
    timed.solved = path.solved;
    timed.hardest = path.hardest;
    return timed;
}

void report(const std::string& title, std::vector<Timed> runs)
{
    std::map<int, std::vector<double>> bySize;
    std::map<std::string, int> byHardest;
    for (const Timed& run : runs) {
        bySize[run.size].push_back(run.ms);
        ++byHardest[!run.solved ? "not solved"
                                : std::string(levelName(
                                        levelOf(run.hardest.value_or(Technique::Single))))];
    }
    std::printf("%s\n", title.c_str());
    for (auto& [size, times] : bySize) {
        std::sort(times.begin(), times.end());
        std::printf("  %d x %d: %3zu puzzles, path median %8.2f ms, worst %8.2f ms\n", size, size,
                    times.size(), times[times.size() / 2], times.back());
    }
    for (const auto& [hardest, count] : byHardest)
        std::printf("  %-16s %3d\n", hardest.c_str(), count);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Timed> publicRuns;
    for (const char* file : {"usp.txt", "hpc9.txt", "hcmus.txt", "josephw.txt"})
        for (const TextPuzzle& text : loadPuzzles(file))
            publicRuns.push_back(timePath(file + (":" + text.name), enteredPuzzle(text)));
    report("public puzzles (129)", publicRuns);
    for (const Level level : AllLevels) {
        std::vector<Timed> runs;
        for (std::uint64_t seed = 0; seed < 10; ++seed)
            runs.push_back(
                    timePath(generatedPuzzleName(9, level, seed), generatePuzzle(9, level, seed)));
        report("ours, 9 x 9 " + std::string(levelName(level)), runs);
    }
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        std::vector<Timed> runs;
        for (std::string line; std::getline(in, line);) {
            Puzzle puzzle;
            std::string error;
            if (!line.empty() && line[0] != '#' && readGameID(line, puzzle, error))
                runs.push_back(timePath(line, puzzle));
        }
        report(argv[i], runs);
    }
}
