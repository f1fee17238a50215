// Arbitrary bytes as a puzzle file. A refused file must leave the model exactly as it was. An
// accepted one must save back to the words that were read, survive what a loaded puzzle goes
// through next (checks, hit tests, hints, moves, backups, the solver), and still save to a
// file that loads: a file that slips past the checks and breaks something later is found here.

#include "io/file_results.h"
#include "io/image_decode.h"
#include "io/puzzle_file.h"
#include "io/puzzle_image.h"
#include "model/backup.h"
#include "model/board_geometry.h"
#include "model/checks.h"
#include "model/game_modes.h"
#include "model/grid.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/solver.h"
#include "model/state.h"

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
struct ModelState
{
    std::uint8_t gamesize, gamemode, hintcount, hintstate, backuplevel;
    TMask fullmask;
    TMask colfree[MaxGameSize + 1], rowfree[MaxGameSize + 1];
    TCell game[MaxGameSize + 1][MaxGameSize + 1];

    static ModelState Now()
    {
        ModelState s {::gamesize, ::gamemode, ::hintcount, ::hintstate, ::backuplevel,
                      ::fullmask, {},         {},          {}};
        std::memcpy(s.colfree, ::colfree, sizeof s.colfree);
        std::memcpy(s.rowfree, ::rowfree, sizeof s.rowfree);
        for (int c = 0; c <= MaxGameSize; ++c)
            for (int r = 0; r <= MaxGameSize; ++r)
                s.game[c][r] = ::game[c][r];
        return s;
    }

    bool operator==(const ModelState& o) const
    {
        if (gamesize != o.gamesize || gamemode != o.gamemode || hintcount != o.hintcount
            || hintstate != o.hintstate || backuplevel != o.backuplevel || fullmask != o.fullmask
            || std::memcmp(colfree, o.colfree, sizeof colfree) != 0
            || std::memcmp(rowfree, o.rowfree, sizeof rowfree) != 0)
            return false;
        for (int c = 0; c <= MaxGameSize; ++c)
            for (int r = 0; r <= MaxGameSize; ++r)
                if (!SameCell(game[c][r], o.game[c][r]))
                    return false;
        return true;
    }
};

// As the main window leaves the model at start: mode new, size 5, an empty grid.
void StartState()
{
    ResetModelState();
    SetGameSize(5);
    InitGame();
}

// Saving what was just loaded gives back every word that is read: the identification, size
// and hint count, and the cell words without their two unread top bits.
void RequireRoundTrip(const std::uint32_t (&read)[FileWords])
{
    StoreGameInFileBuffer();
    Require(filebuffer[0] == read[0], "identification changed");
    Require((filebuffer[1] & 0xFFFF) == (read[1] & 0xFFFF), "size or hint count changed");
    for (int w = FirstCellWord; w < FirstCellWord + gamesize * gamesize; ++w)
        Require(filebuffer[w] == (read[w] & 0x3FFF'FFFF), "a cell word changed");
}

// Every few pixels of the board and a little beyond, in the modes that hit different things;
// deletes the options that the player could click on.
void SweepBoard(std::uint8_t mode)
{
    gamemode = mode;
    showoptions = true;
    const int side = BoardPixelSize(gamesize);
    for (int y = -3; y <= side + 3; y += 5)
        for (int x = -3; x <= side + 3; x += 5) {
            const TBoardHit hit = HitTest(x, y);
            Require(hit.kind == hkNone
                            || (hit.col >= 1 && hit.col <= gamesize && hit.row >= 1
                                && hit.row <= gamesize),
                    "a hit outside the grid");
            if (mode == gmPlay && hit.kind == hkOption && (x + y) % 7 == 0) {
                hover = hit;
                DeleteOption();
            }
        }
    hover = TBoardHit {};
}

void PlayEveryEmptyCell()
{
    for (int r = 1; r <= gamesize; ++r)
        for (int c = 1; c <= gamesize; ++c)
            if (game[c][r].nr == 1 && game[c][r].options != 0)
                AddNumber(std::uint8_t(c), std::uint8_t(r),
                          std::uint8_t(std::countr_zero(unsigned(game[c][r].options))));
}

void Exercise()
{
    CheckOptions();
    SweepBoard(gmNew);
    SweepBoard(gmPlay);

    SaveBackup();
    for (int i = 0; i < 12; ++i)
        HintButtonDown();
    PlayEveryEmptyCell();
    RestoreBackup();
    RemovePlayerNumbers();
    ResetFieldOptions();

    // The search of a small grid is quick, whatever the file holds.
    if (gamesize <= 5) {
        SetGameMode(gmComp);
        SolveGame();
        SolveGame();
        SetGameMode(gmPlay);
    }
}

// Whatever the program made of the puzzle, it saves to a file that it loads again.
void RequireSavable()
{
    StoreGameInFileBuffer();
    TFilePuzzle puzzle;
    std::string fault;
    const std::uint8_t result = DecodeFileBuffer(puzzle, fault);
    if (result != ldLoaded)
        std::fprintf(stderr, "puzzle loader fuzz: refused after play: %s\n", fault.c_str());
    Require(result == ldLoaded, "the program saved a file that it refuses");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartState();
    const ModelState before = ModelState::Now();

    const bool read = FileBufferFromBytes(data, size);
    std::uint32_t image[FileWords];
    std::memcpy(image, filebuffer, sizeof image);
    const std::uint8_t result = read ? ExtractPuzzleData() : std::uint8_t(ldReadError);
    if (result != ldLoaded) {
        Require(ModelState::Now() == before, "a refused file changed the model");
        return 0;
    }
    Require(gamemode == gmPlay && gamesize >= MinGameSize && gamesize <= MaxGameSize,
            "loaded into a bad state");
    RequireRoundTrip(image);
    Exercise();
    RequireSavable();
    return 0;
}
