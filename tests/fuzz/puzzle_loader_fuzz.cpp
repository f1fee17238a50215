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

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "puzzle loader fuzz: %s\n", what);
        std::abort();
    }
}

bool SameCell(const TCell& a, const TCell& b)
{
    return a.nr == b.nr && a.origin == b.origin && a.options == b.options && a.hsign == b.hsign
            && a.vsign == b.vsign;
}

// What a refused file must not touch.
bool SameState(const TGame& a, const TGame& b)
{
    if (a.gamesize != b.gamesize || a.gamemode != b.gamemode || a.hintcount != b.hintcount
        || a.hintstate != b.hintstate || a.backuplevel != b.backuplevel || a.fullmask != b.fullmask
        || std::memcmp(a.colfree, b.colfree, sizeof a.colfree) != 0
        || std::memcmp(a.rowfree, b.rowfree, sizeof a.rowfree) != 0)
        return false;
    for (int c = 0; c <= MaxGameSize; ++c)
        for (int r = 0; r <= MaxGameSize; ++r)
            if (!SameCell(a.game[c][r], b.game[c][r]))
                return false;
    return true;
}

// As the main window leaves the game at start: mode new, size 5, an empty grid.
void StartState(TGame& g)
{
    SetGameSize(g, 5);
    InitGame(g);
}

// Saving what was just loaded gives back every word that is read: the identification, size
// and hint count, and the cell words without their two unread top bits.
void RequireRoundTrip(const TGame& g, const TFileBuffer& read)
{
    const TFileBuffer filebuffer = StoreGameInFileBuffer(g, g.hintcount);
    Require(filebuffer[0] == read[0], "identification changed");
    Require((filebuffer[1] & 0xFFFF) == (read[1] & 0xFFFF), "size or hint count changed");
    for (std::size_t w = FirstCellWord; w < std::size_t(FirstCellWord + g.gamesize * g.gamesize);
         ++w)
        Require(filebuffer[w] == (read[w] & 0x3FFF'FFFF), "a cell word changed");
}

// Every few pixels of the board and a little beyond, in the modes that hit different things;
// deletes the options that the player could click on.
void SweepBoard(TGame& g, std::uint8_t mode)
{
    g.gamemode = mode;
    g.showoptions = true;
    const int side = BoardPixelSize(g.gamesize);
    for (int y = -3; y <= side + 3; y += 5)
        for (int x = -3; x <= side + 3; x += 5) {
            const TBoardHit hit = HitTest(g, x, y);
            Require(hit.kind == hkNone
                            || (hit.col >= 1 && hit.col <= g.gamesize && hit.row >= 1
                                && hit.row <= g.gamesize),
                    "a hit outside the grid");
            if (mode == gmPlay && hit.kind == hkOption && (x + y) % 7 == 0) {
                g.hover = hit;
                DeleteOption(g);
            }
        }
    g.hover = TBoardHit {};
}

void PlayEveryEmptyCell(TGame& g)
{
    for (int r = 1; r <= g.gamesize; ++r)
        for (int c = 1; c <= g.gamesize; ++c)
            if (g.game[c][r].nr == 1 && g.game[c][r].options != 0)
                AddNumber(g, std::uint8_t(c), std::uint8_t(r),
                          std::uint8_t(std::countr_zero(unsigned(g.game[c][r].options))));
}

void Exercise(TGame& g)
{
    CheckOptions(g);
    SweepBoard(g, gmNew);
    SweepBoard(g, gmPlay);

    SaveBackup(g);
    for (int i = 0; i < 12; ++i)
        HintButtonDown(g);
    PlayEveryEmptyCell(g);
    RestoreBackup(g);
    RemovePlayerNumbers(g);
    ResetFieldOptions(g);

    // The search of a small grid is quick, whatever the file holds.
    if (g.gamesize <= 5) {
        SetGameMode(g, gmComp);
        SolveGame(g);
        SolveGame(g);
        SetGameMode(g, gmPlay);
    }
}

// Whatever the program made of the puzzle, it saves to a file that it loads again.
void RequireSavable(const TGame& g)
{
    const TFileBuffer filebuffer = StoreGameInFileBuffer(g, g.hintcount);
    TFilePuzzle puzzle;
    std::string fault;
    const std::uint8_t result = DecodeFileBuffer(filebuffer, puzzle, fault);
    if (result != ldLoaded)
        std::fprintf(stderr, "puzzle loader fuzz: refused after play: %s\n", fault.c_str());
    Require(result == ldLoaded, "the program saved a file that it refuses");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TGame g;
    StartState(g);
    const TGame before = g;

    TFileBuffer image {};
    const bool read = FileBufferFromBytes(image, data, size);
    const std::uint8_t result = read ? ExtractPuzzleData(g, image) : std::uint8_t(ldReadError);
    if (result != ldLoaded) {
        Require(SameState(g, before), "a refused file changed the model");
        return 0;
    }
    Require(g.gamemode == gmPlay && g.gamesize >= MinGameSize && g.gamesize <= MaxGameSize,
            "loaded into a bad state");
    RequireRoundTrip(g, image);
    Exercise(g);
    RequireSavable(g);
    return 0;
}
