// Painting on the offscreen platform: the cells of a 9 x 9 board with every option shown, the
// whole board as its paint event draws it, and the print preview of six 9 x 9 puzzles.
//
//   kelvaro_paint_bench                 Google Benchmark's flags work as usual

#include "puzzle_text.h"

#include "model/game.h"
#include "platform/paint_box.h"
#include "ui/main_window.h"
#include "layout/print_page.h"
#include "ui/print_window.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

namespace {

// The first 9 x 9 puzzle of the university set: givens, signs and the options they leave.
const TextPuzzle& realNine()
{
    static const TextPuzzle puzzle = [] {
        for (const TextPuzzle& p : loadPuzzles("usp.txt"))
            if (p.size == 9)
                return p;
        return puzzleFromText(emptyPuzzleText(9));
    }();
    return puzzle;
}

// The main window in mode play with the options shown and the cursor on the board.
// Argument 0: a real puzzle; 1: an empty grid, all nine options in every cell.
struct PlayingWindow
{
    MainWindow form;
    BoardPainter painter {form.board()->canvas(), form.session().game()};

    explicit PlayingWindow(bool empty)
    {
        Game g = form.session().game();
        enterPuzzle(g, empty ? puzzleFromText(emptyPuzzleText(9)) : realNine());
        g.play.mode = GameMode::Play;
        g.play.showOptions = true;
        g.play.cursorCol = 5;
        g.play.cursorRow = 5;
        form.run(command::RestoreGame {g, ""});
        form.repaintNow();
    }
};

void BM_PaintCells(benchmark::State& state)
{
    PlayingWindow window(state.range(0) != 0);
    for (auto _ : state)
        window.painter.paintCells();
    benchmark::DoNotOptimize(window.form.board()->surface().constBits());
}
BENCHMARK(BM_PaintCells)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The board box's paint: frames and signs, every cell, the cursor, the marks.
void BM_WholeBoard(benchmark::State& state)
{
    PlayingWindow window(state.range(0) != 0);
    for (auto _ : state)
        window.painter.paint({});
    benchmark::DoNotOptimize(window.form.board()->surface().constBits());
}
BENCHMARK(BM_WholeBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// redrawPage with six 9 x 9 puzzles spread over the page, options ticked, the last one selected.
void BM_PrintPreview(benchmark::State& state)
{
    Game g;
    enterPuzzle(g, realNine());
    PrintWindow window;
    window.pagePicture = std::make_unique<Bitmap>(PixelFormat::Rgb15);
    window.overlayPicture = std::make_unique<Bitmap>(PixelFormat::Rgb15);
    window.setPortraitPage();
    for (int k = 1; k <= MaxPagePuzzles; ++k) {
        addPuzzleToPage(window.page, g.puzzle);
        window.page.entries[k].x = std::int16_t(250 + 400 * ((k - 1) % 2));
        window.page.entries[k].y = std::int16_t(250 + 420 * ((k - 1) / 2));
    }
    window.optionsCheck->setChecked(true);
    for (auto _ : state)
        window.redrawPage();
    benchmark::DoNotOptimize(window.preview->surface().constBits());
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
