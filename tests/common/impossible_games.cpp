/*
 * Builds one sound game and a table of changes that each spoil it in one place. The changes write
 * straight to the fields, past the actions that would keep them consistent, and nothing takes a
 * change back, so each one needs a new game from soundKeptGame(). Several rely on what that
 * function put there: backups.states[1], the grid in source.asSaved and the place in the
 * collection.
 */
#include "impossible_games.h"

#include "puzzle_text.h"
#include "test_boards.h"

#include "model/backup.h"
#include "model/game_modes.h"
#include "model/grid.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "model/undo.h"

#include <memory>
#include <string>
#include <vector>

Game soundKeptGame()
{
    Game g;
    enterPuzzle(g, puzzleFromText(SignedSix));
    setGameMode(g, GameMode::Play);
    g.play.showOptions = true;
    saveBackup(g);
    // Places a 1 in the first empty cell of row 2 whose options still hold it, through recorded()
    // so that the history gains a step. The backup above was saved before this move, while the
    // grid copied into source below includes it.
    for (int col = 1; col <= g.puzzle.size; ++col)
        if (g.puzzle.cells[col][2].isEmpty() && (g.puzzle.cells[col][2].options & numberBit(1))) {
            recorded(g, "", [&] { addNumber(g, std::uint8_t(col), 2, 1); });
            break;
        }
    g.name = "signed six";
    // Place 3 of 7, so the case that sets collectionIndex to 8 lies just past the end.
    g.source = {"/tmp/six.txt", "", g.puzzle, 3, 7};
    g.play.cursorCol = 2;
    g.play.cursorRow = 2;
    g.takeChanges();
    return g;
}

namespace {

// Numbers are bit sets with bit n for n: a 6 x 6 uses bits 1 to 6, 0x7E, so 0x3E is the set of a 5
// x 5 and 0x0C holds both 2 and 3.
const ImpossibleGame Cases[] = {
        {"a 9 in a 6 x 6", [](Game& g) { g.puzzle.cells[1][1].number = numberBit(9); }},
        {"a number of 0", [](Game& g) { g.puzzle.cells[2][2].number = 0; }},
        {"a number of two bits", [](Game& g) { g.puzzle.cells[2][2].number = 0x0C; }},
        {"options beyond the size", [](Game& g) { g.puzzle.cells[3][3].options |= 1 << 8; }},
        {"a sign right of the last column",
         [](Game& g) { g.puzzle.cells[6][2].rightSign = Sign::Less; }},
        {"a sign below the last row",
         [](Game& g) { g.puzzle.cells[2][6].belowSign = Sign::Greater; }},
        {"the numbers of another size", [](Game& g) { g.puzzle.allNumbers = 0x3E; }},
        {"a free set without a number its row lacks",
         [](Game& g) { g.puzzle.rowFree[1] = NumberSet(g.puzzle.rowFree[1] & ~0x7E); }},
        {"a free set beyond the size", [](Game& g) { g.puzzle.colFree[2] |= 1 << 9; }},
        {"the cursor in column 0",
         [](Game& g) {
             g.play.cursorCol = 0;
             g.play.cursorRow = 1;
         }},
        {"the cursor beyond the size", [](Game& g) { g.play.cursorRow = 7; }},
        {"a place after the collection's end", [](Game& g) { g.source.collectionIndex = 8; }},
        {"a place in no file's collection",
         [](Game& g) { g.source = {"", "", std::nullopt, 1, 1}; }},
        {"a backup's first move off the grid",
         [](Game& g) { g.backups.states[1].firstMove = packMove({8, 1, 2}); }},
        {"a backup cell of no kind", [](Game& g) { g.backups.states[1].cells[3] = 0x3002; }},
        {"a backup's number beyond the size",
         [](Game& g) { g.backups.states[1].cells[4] = 0x2000 | 1 << 8; }},
        {"the grid as saved unsound",
         [](Game& g) { g.source.asSaved->cells[1][1].options = 0x400; }},
        {"a name longer than any file's", [](Game& g) { g.name = std::string(5000, 'n'); }},
        {"a grid step kept in mode comp",
         [](Game& g) { g.history.record(g.puzzle, g.puzzle, "a change", GameMode::Comp); }},
        {"an unsound game that undo would bring back",
         [](Game& g) {
             // Replacing the game records a step that keeps the whole earlier game, which the
             // lines below then spoil.
             replacing(g, "new size", [&] {
                 setGameSize(g, 4);
                 clearGrid(g);
                 return true;
             });
             // Alters a copy of the kept game, puts it in a copy of the steps and assigns them
             // back with the same done count, so the game in play stays sound and only undo would
             // reach column 9.
             auto before = std::make_shared<Game>(*g.history.nextUndo().gameBefore);
             before->play.cursorCol = 9;
             std::vector<UndoStep> steps = g.history.steps();
             steps.back().gameBefore = std::move(before);
             g.history.assign(std::move(steps), g.history.doneCount());
         }},
};

} // namespace

std::span<const ImpossibleGame> impossibleGames() { return Cases; }
