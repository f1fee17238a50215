// Reading a puzzle from a picture: a screenshot of a 9 x 9 board as a PNG the size of the
// classic window, and a 12-megapixel photo (4000 x 3000 JPEG, the board turned, unevenly lit
// and noisy on a grey surround). The pictures are drawn once, before timing. CPU time is the
// whole process's, OpenCV's worker threads included: on a busy machine the wall time also
// counts the waits for a core.

#include "board_drawing.h"

#include "generator/generator.h"
#include "picture/picture_reader.h"

#include <benchmark/benchmark.h>

namespace {

void readEach(benchmark::State& state, const std::string& bytes)
{
    for (auto _ : state) {
        PictureReading reading;
        std::string error;
        if (!readPicture(bytes, "bench", reading, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(reading);
    }
    state.counters["bytes"] = double(bytes.size());
}

void BM_ReadScreenshot(benchmark::State& state)
{
    const Puzzle puzzle = generatePuzzle(9, Level::Easy, 5);
    readEach(state,
             encoded(staged(drawBoard(puzzle, 70, SignStyle::Chevron), {{884, 753}, 0, 0, false}),
                     ".png"));
}
BENCHMARK(BM_ReadScreenshot)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ReadPhoto12Megapixels(benchmark::State& state)
{
    const Puzzle puzzle = generatePuzzle(9, Level::Easy, 5);
    readEach(state,
             encoded(staged(drawBoard(puzzle, 300, SignStyle::Chevron), {{4000, 3000}, 7, 6, true}),
                     ".jpg", 90));
}
BENCHMARK(BM_ReadPhoto12Megapixels)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
