// Arbitrary bytes as the kept game. A refused text says why in one line and leaves the game as it
// was. An accepted one is a game the program could make, every game of its history too; it
// writes back to a text that reads to the same game, and it survives what the window does next
// (undo and redo through the whole history, the modes, hints, the backups, a number placed)
// as a game the reader still takes.

#include "fuzz_checks.h"

#include "io/game_state.h"
#include "model/backup.h"
#include "model/game_invariants.h"
#include "model/game_modes.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/undo.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr char Target[] = "kept game fuzz";

void requireSound(const Game& g, const std::string& when)
{
    require(unsoundGame(g).empty(), Target, when + ": " + unsoundGame(g));
    for (const UndoStep& step : g.history.steps())
        if (step.replacedGame()) {
            require(unsoundGame(*step.gameBefore).empty(), Target, when + ": a game before a step");
            require(unsoundGame(*step.gameAfter).empty(), Target, when + ": a game after a step");
        }
}

// What the program keeps of the game reads back as the same text.
void requireKept(const Game& g, const std::string& when)
{
    requireSound(g, when);
    const std::string text = writeGameState(g);
    Game again;
    std::string error;
    require(readGameState(text, again, error), Target, when + ": refuses what it wrote: " + error);
    require(writeGameState(again) == text, Target, when + ": writes the game read otherwise");
}

// A number of the cursor cell's options placed, as a typed digit places one.
void placeAtCursor(Game& g)
{
    const Cell& cell = g.puzzle.cells[g.play.cursorCol][g.play.cursorRow];
    if (g.play.cursorRow == 0 || !cell.isEmpty() || cell.options == 0)
        return;
    const auto n = std::uint8_t(std::countr_zero(unsigned(cell.options)));
    recorded(g, "", [&] { addNumber(g, g.play.cursorCol, g.play.cursorRow, n); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Game g;
    g.name = "untouched";
    std::string error;
    if (!readGameState(text, g, error)) {
        require(isOneLine(error), Target, "a refusal without a one-line reason");
        require(g.name == "untouched" && g.history.steps().empty(), Target,
                "a refused text changed the game: " + error);
        return 0;
    }
    requireKept(g, "as read");

    while (undoChange(g))
        requireSound(g, "after undo");
    while (redoChange(g))
        requireSound(g, "after redo");
    requireKept(g, "after undo and redo");

    if (g.play.mode != GameMode::Play)
        recorded(g, "", [&] { setGameMode(g, GameMode::Play); });
    g.play.showOptions = true;
    recorded(g, "hint", [&] { hintButtonDown(g); });
    recorded(g, "hint", [&] { hintButtonDown(g); });
    saveBackup(g);
    placeAtCursor(g);
    recorded(g, "", [&] { restoreBackup(g); });
    requireKept(g, "after play");
    while (undoChange(g))
        ;
    requireKept(g, "after undoing the play");
    return 0;
}
