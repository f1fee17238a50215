// Painting on the offscreen platform: the cells of a 9 x 9 board with every option shown, the
// whole board as its paint event draws it, and the print preview of six 9 x 9 puzzles.
//
//   kelvaro_paint_bench                 Google Benchmark's flags work as usual

#include "puzzle_text.h"

#include "model/game.h"
#include "ui/main_window.h"
#include "layout/print_page.h"
#include "ui/print_window.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

namespace {

// The first 9 x 9 puzzle of the university set: givens, signs and the options they leave.
const TextPuzzle& RealNine()
{
    static const TextPuzzle puzzle = [] {
        for (const TextPuzzle& p : LoadPuzzles("usp.txt"))
            if (p.size == 9)
                return p;
        return Puzzle(EmptyPuzzleText(9));
    }();
    return puzzle;
}

// The main window in mode play with the options shown and the cursor on the board.
// Argument 0: a real puzzle; 1: an empty grid, all nine options in every cell.
struct PlayingWindow
{
    TForm1 form;

    explicit PlayingWindow(bool empty)
    {
        TGame& g = form.model;
        EnterPuzzle(g, empty ? Puzzle(EmptyPuzzleText(9)) : RealNine());
        g.gamemode = gmPlay;
        g.showoptions = true;
        g.cursorcol = 5;
        g.cursorrow = 5;
        form.Update();
    }
};

void BM_PaintCells(benchmark::State& state)
{
    PlayingWindow window(state.range(0) != 0);
    for (auto _ : state)
        window.form.PaintCells();
    benchmark::DoNotOptimize(window.form.gamebox->Surface().constBits());
}
BENCHMARK(BM_PaintCells)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The board box's paint event: frames and signs, every cell, the cursor.
void BM_WholeBoard(benchmark::State& state)
{
    PlayingWindow window(state.range(0) != 0);
    for (auto _ : state)
        window.form.gameboxPaint();
    benchmark::DoNotOptimize(window.form.gamebox->Surface().constBits());
}
BENCHMARK(BM_WholeBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// RedrawPage with six 9 x 9 puzzles spread over the page, options ticked, the last one selected.
void BM_PrintPreview(benchmark::State& state)
{
    TGame g;
    EnterPuzzle(g, RealNine());
    PrintWindow window;
    window.pagebitmap = std::make_unique<Bitmap>(pf15bit);
    window.overlaybitmap = std::make_unique<Bitmap>(pf15bit);
    window.SetPortraitPage();
    for (int k = 1; k <= MaxPagePuzzles; ++k) {
        AddPuzzleToPage(window.page, g);
        window.page.pageentries[k].x = std::int16_t(250 + 400 * ((k - 1) % 2));
        window.page.pageentries[k].y = std::int16_t(250 + 420 * ((k - 1) / 2));
    }
    window.optionscheck->setChecked(true);
    for (auto _ : state)
        window.RedrawPage();
    benchmark::DoNotOptimize(window.PaintBox1->Surface().constBits());
}
BENCHMARK(BM_PrintPreview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
