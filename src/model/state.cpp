/*
 * Holds the shared puzzle, hint, solver, backup and hover variables with their starting values,
 * and a function that puts them back.
 */
#include "model/state.h"

std::uint8_t gamesize = 5;
// Bits 1 to 5 are set (2 + 4 + 8 + 16 + 32 = 0x3E), one for each number of a grid of size 5, so it
// must agree with gamesize.
TMask fullmask = 0x003E;
TCell game[MaxGameSize + 1][MaxGameSize + 1];
TMask colfree[MaxGameSize + 1];
TMask rowfree[MaxGameSize + 1];
std::uint8_t gamemode = gmNew;

bool optionsok = false;
bool showoptions = false;

std::uint8_t cursorcol = 0;
std::uint8_t cursorrow = 0;

THint hints[MaxGameSize + 1];
TMask combimask = 0;
std::uint8_t hintstate = 0;
std::uint8_t hintcount = 0;

std::uint8_t solvestate = 0;
std::uint8_t solvecol = 0;
std::uint8_t solverow = 0;
std::uint8_t solutioncount = 0;

std::uint8_t backuplevel = 0;
TBackup backups[MaxBackups + 1];

TBoardHit hover;
TBoardHit lasthover;

// The starting values are written out again here, so a new variable or a changed default has to be
// entered in both places.
void ResetModelState()
{
    gamesize = 5;
    fullmask = 0x003E;
    for (auto& column : game)
        for (auto& cell : column)
            cell = TCell {};
    for (int i = 0; i <= MaxGameSize; ++i) {
        colfree[i] = 0;
        rowfree[i] = 0;
        hints[i] = THint {};
    }
    gamemode = gmNew;
    optionsok = false;
    showoptions = false;
    cursorcol = 0;
    cursorrow = 0;
    combimask = 0;
    hintstate = 0;
    hintcount = 0;
    solvestate = 0;
    solvecol = 0;
    solverow = 0;
    solutioncount = 0;
    backuplevel = 0;
    for (auto& backup : backups)
        backup = TBackup {};
    hover = TBoardHit {};
    lasthover = TBoardHit {};
}
