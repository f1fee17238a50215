// Arbitrary bytes as a puzzle file. A refused file must leave the model exactly as it was. An
// accepted one must save back to the words that were read, survive what a loaded puzzle goes
// through next (checks, hit tests, hints, moves, backups, the solver), and still save to a
// file that loads: a file that slips past the checks and breaks something later is found here.

#include "io/file_results.h"
#include "io/image_decode.h"
#include "io/puzzle_file.h"
#include "io/puzzle_image.h"
#include "model/backup.h"
#include "layout/board_geometry.h"
#include "model/checks.h"
#include "model/game_modes.h"
#include "model/grid.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/solver.h"
#include "model/game.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "puzzle loader fuzz: %s\n", what);
        std::abort();
    }
}

bool sameCell(const Cell& a, const Cell& b)
{
    return a.number == b.number && a.origin == b.origin && a.options == b.options
            && a.rightSign == b.rightSign && a.belowSign == b.belowSign;
}

// What a refused file must not touch.
bool sameState(const Game& a, const Game& b)
{
    const Puzzle& p = a.puzzle;
    const Puzzle& q = b.puzzle;
    if (p.size != q.size || a.play.mode != b.play.mode || a.hints.count != b.hints.count
        || a.hints.pending != b.hints.pending || a.backups.level != b.backups.level
        || a.name != b.name || p.allNumbers != q.allNumbers
        || std::memcmp(p.colFree, q.colFree, sizeof p.colFree) != 0
        || std::memcmp(p.rowFree, q.rowFree, sizeof p.rowFree) != 0)
        return false;
    for (int c = 0; c <= MaxGameSize; ++c)
        for (int r = 0; r <= MaxGameSize; ++r)
            if (!sameCell(p.cells[c][r], q.cells[c][r]))
                return false;
    return true;
}

// As the main window leaves the game at start: mode new, size 5, an empty grid.
void startState(Game& g)
{
    setGameSize(g, 5);
    initGame(g);
}

// Saving what was just loaded gives back every word that is read: the identification, size
// and hint count, and the cell words without their two unread top bits.
void requireRoundTrip(const Game& g, const FileImage& read)
{
    const FileImage image = fileImageOf(g.puzzle, g.hints.count);
    require(image[0] == read[0], "identification changed");
    require((image[1] & 0xFFFF) == (read[1] & 0xFFFF), "size or hint count changed");
    for (std::size_t w = FirstCellWord;
         w < std::size_t(FirstCellWord + g.puzzle.size * g.puzzle.size); ++w)
        require(image[w] == (read[w] & 0x3FFF'FFFF), "a cell word changed");
}

// Every few pixels of the board and a little beyond, in the modes that hit different things;
// deletes the options that the player could click on.
void sweepBoard(Game& g, GameMode mode)
{
    g.play.mode = mode;
    g.play.showOptions = true;
    const int side = boardPixelSize(g.puzzle.size);
    for (int y = -3; y <= side + 3; y += 5)
        for (int x = -3; x <= side + 3; x += 5) {
            const BoardHit hit = hitTest(g, x, y);
            require(hit.kind == HitKind::None
                            || (hit.col >= 1 && hit.col <= g.puzzle.size && hit.row >= 1
                                && hit.row <= g.puzzle.size),
                    "a hit outside the grid");
            if (mode == GameMode::Play && hit.kind == HitKind::Option && (x + y) % 7 == 0)
                deleteOption(g, hit);
        }
}

void playEveryEmptyCell(Game& g)
{
    for (int r = 1; r <= g.puzzle.size; ++r)
        for (int c = 1; c <= g.puzzle.size; ++c)
            if (g.puzzle.cells[c][r].isEmpty() && g.puzzle.cells[c][r].options != 0)
                addNumber(g, std::uint8_t(c), std::uint8_t(r),
                          std::uint8_t(std::countr_zero(unsigned(g.puzzle.cells[c][r].options))));
}

void exercise(Game& g)
{
    checkOptions(g);
    sweepBoard(g, GameMode::New);
    sweepBoard(g, GameMode::Play);

    saveBackup(g);
    for (int i = 0; i < 12; ++i)
        hintButtonDown(g);
    playEveryEmptyCell(g);
    restoreBackup(g);
    removePlayerNumbers(g);
    resetCellOptions(g);

    // The search of a small grid is quick, whatever the file holds.
    if (g.puzzle.size <= 5) {
        setGameMode(g, GameMode::Comp);
        solveGame(g);
        solveGame(g);
        setGameMode(g, GameMode::Play);
    }
}

// Whatever the program made of the puzzle, it saves to a file that it loads again.
void requireSavable(const Game& g)
{
    const FileImage image = fileImageOf(g.puzzle, g.hints.count);
    FilePuzzle puzzle;
    std::string fault;
    const OpenResult result = decodeFileImage(image, puzzle, fault);
    if (result != OpenResult::Loaded)
        std::fprintf(stderr, "puzzle loader fuzz: refused after play: %s\n", fault.c_str());
    require(result == OpenResult::Loaded, "the program saved a file that it refuses");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Game g;
    startState(g);
    const Game before = g;

    FileImage image {};
    const bool read = fileImageFromBytes(image, data, size);
    const OpenResult result = read ? extractPuzzleData(g, image) : OpenResult::ReadError;
    if (result != OpenResult::Loaded) {
        require(sameState(g, before), "a refused file changed the model");
        return 0;
    }
    require(g.play.mode == GameMode::Play && g.puzzle.size >= MinGameSize
                    && g.puzzle.size <= MaxGameSize,
            "loaded into a bad state");
    requireRoundTrip(g, image);
    exercise(g);
    requireSavable(g);
    return 0;
}
