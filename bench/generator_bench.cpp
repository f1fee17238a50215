// Making new puzzles: for every size and level the seeds 0..49, one per iteration, with the
// median and the worst of their times beside the mean, and the median clue mix (givens, signs).

#include "generator/generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int Seeds = 50;

// CPU time of this thread: other work on a shared machine does not count.
double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void generate(benchmark::State& state, std::uint8_t size, Level level)
{
    std::vector<double> seconds;
    std::vector<double> givens;
    std::vector<double> signs;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        const Puzzle puzzle = generatePuzzle(size, level, seed++);
        seconds.push_back(threadSeconds() - start);
        state.SetIterationTime(seconds.back());
        benchmark::DoNotOptimize(puzzle.cells[1][1].number);
        int given = 0;
        int sign = 0;
        for (int col = 1; col <= size; ++col)
            for (int row = 1; row <= size; ++row) {
                const Cell& cell = puzzle.cells[col][row];
                given += cell.holdsNumber();
                sign += (col < size && cell.rightSign != Sign::None)
                        + (row < size && cell.belowSign != Sign::None);
            }
        givens.push_back(given);
        signs.push_back(sign);
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
    state.counters["worst_ms"] = seconds.back() * 1e3;
    state.counters["givens"] = median(givens);
    state.counters["signs"] = median(signs);
}

const bool registered = [] {
    for (std::uint8_t size = MinGameSize; size <= MaxGameSize; ++size)
        for (const Level level : AllLevels) {
            if (fittingLevel(size, level) != level)
                continue;
            const std::string n = std::to_string(size);
            benchmark::RegisterBenchmark(
                    ("Generate/" + n + "x" + n + "/" + std::string(levelName(level))).c_str(),
                    generate, size, level)
                    ->Iterations(Seeds)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
        }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
