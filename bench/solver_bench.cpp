// The backtracking solver on real puzzles: the first solution (one press of "GO") and the
// whole search (pressing "GO" until no solution is left).
//
//   kelvaro_bench                      the sets that finish in seconds
//   kelvaro_bench --hard               also puzzles that take this search seconds to a minute
//
// Google Benchmark's own flags (--benchmark_filter=...) work as usual.

#include "puzzle_text.h"

#include "model/solver.h"
#include "model/game.h"

#include <benchmark/benchmark.h>

#include <cstring>

#include <string>
#include <vector>

namespace {

// The game as enterPuzzle leaves it, copied before every search so that the entry is not timed.
struct Start
{
    Game game;

    explicit Start(const TextPuzzle& puzzle) { enterPuzzle(game, puzzle); }
};

// Solves each start in turn; counts the solutions so that the work cannot be dropped.
void solve(benchmark::State& state, const std::vector<Start>& starts, bool all)
{
    long solutions = 0;
    for (auto _ : state) {
        for (const Start& start : starts) {
            Game g = start.game;
            solveGame(g);
            while (all && g.solver.status == SolveStatus::SolutionShown) {
                ++solutions;
                solveGame(g);
            }
            solutions += g.solver.status == SolveStatus::SolutionShown;
        }
    }
    benchmark::DoNotOptimize(solutions);
    state.counters["puzzles"] = static_cast<double>(starts.size());
}

// One puzzle set: the puzzles of `file` picked by their number in the file (from 1).
struct PuzzleSet
{
    std::string name;
    std::string file;
    std::vector<int> numbers;
    bool hard;
};

std::vector<int> indexRange(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

// usp.txt holds 16 puzzles each of sizes 4 to 8 (numbers 1-16, 17-32, ...) and 20 of size 9;
// hpc9.txt has 9 x 9 puzzles first and three 4 x 4 at the end; hcmus.txt has two 9 x 9 with
// many givens. The larger puzzles left out take this search from a minute to far longer.
std::vector<PuzzleSet> puzzleSets()
{
    return {
            {"usp/4x4", "usp.txt", indexRange(1, 16), false},
            {"usp/5x5", "usp.txt", indexRange(17, 32), false},
            {"usp/6x6", "usp.txt", indexRange(33, 48), false},
            {"usp/7x7-quick", "usp.txt", {49, 54, 55, 58, 61}, false},
            {"usp/8x8-quick", "usp.txt", {71, 73}, false},
            {"hpc9/4x4", "hpc9.txt", {11, 12, 13}, false},
            {"hcmus/9x9-quick", "hcmus.txt", {9, 10}, false},
            {"usp/7x7-slow", "usp.txt", {52, 59, 63}, true},
            {"usp/8x8-slow", "usp.txt", {65, 68, 70}, true},
            {"hpc9/9x9-hard", "hpc9.txt", {2, 6}, true},
    };
}

void registerSet(const PuzzleSet& set)
{
    const auto puzzles = loadPuzzles(set.file);
    std::vector<Start> starts;
    for (int n : set.numbers)
        starts.emplace_back(puzzles.at(static_cast<std::size_t>(n - 1)));
    for (bool all : {false, true}) {
        auto* bench = benchmark::RegisterBenchmark(
                (std::string(all ? "AllSolutions/" : "FirstSolution/") + set.name).c_str(),
                [starts, all](benchmark::State& state) { solve(state, starts, all); });
        bench->Unit(benchmark::kMillisecond);
        if (set.hard)
            bench->Iterations(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    bool hard = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--hard") == 0)
            hard = true;
        else
            args.push_back(argv[i]);
    }
    for (const PuzzleSet& set : puzzleSets())
        if (hard || !set.hard)
            registerSet(set);

    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
