// The hint pass on 9 x 9 grids: a whole run of "hint" presses on real puzzles, and the longest
// single request, a search that tries every rule on every cell and line and finds nothing.

#include "model/hint_pass.h"
#include "model/game.h"
#include "puzzle_text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The 9 x 9 puzzles of the university set.
const std::vector<TextPuzzle>& nineByNine()
{
    static const std::vector<TextPuzzle> puzzles = [] {
        std::vector<TextPuzzle> nine;
        for (auto& puzzle : loadPuzzles("usp.txt"))
            if (puzzle.size == 9)
                nine.push_back(puzzle);
        return nine;
    }();
    return puzzles;
}

void startPlaying(Game& g, const TextPuzzle& puzzle)
{
    g = Game {};
    enterPuzzle(g, puzzle);
    g.play.mode = GameMode::Play;
    g.play.showOptions = true;
}

// Presses "hint" until a press with nothing pending finds nothing.
int pressUntilNoHints(Game& g)
{
    int presses = 0;
    for (;;) {
        const bool pending = g.hints.pending != HintRule::None;
        hintButtonDown(g);
        ++presses;
        if (!pending && g.hints.pending == HintRule::None)
            return presses;
    }
}

void BM_HintRunToTheEnd(benchmark::State& state)
{
    const TextPuzzle& puzzle = nineByNine().at(static_cast<std::size_t>(state.range(0)));
    int presses = 0;
    Game g;
    for (auto _ : state) {
        state.PauseTiming();
        startPlaying(g, puzzle);
        state.ResumeTiming();
        presses = pressUntilNoHints(g);
    }
    state.counters["presses"] = presses;
}
BENCHMARK(BM_HintRunToTheEnd)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// An empty 9 x 9 grid without signs: no rule fires, so every cell and every subset is tried.
std::string emptyNineByNine()
{
    std::string text = "9\n";
    for (int r = 0; r < 9; ++r)
        text += "000000000\n";
    for (int r = 0; r < 9; ++r)
        text += "........\n";
    for (int r = 0; r < 8; ++r)
        text += ".........\n";
    return text;
}

void BM_HintSearchFindingNothing(benchmark::State& state)
{
    Game g;
    startPlaying(g, puzzleFromText(emptyNineByNine()));
    for (auto _ : state) {
        hintButtonDown(g);
        benchmark::DoNotOptimize(g.hints.pending);
    }
}
BENCHMARK(BM_HintSearchFindingNothing)->Unit(benchmark::kMicrosecond);

} // namespace
