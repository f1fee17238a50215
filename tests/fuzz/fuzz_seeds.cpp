// Writes the fuzzer's seed corpus: real puzzles of every size, fresh and played for a while,
// saved by the program's own writer.
//
//   fuzz_seeds <folder>

#include "puzzle_text.h"

#include "io/puzzle_file.h"
#include "model/game_modes.h"
#include "model/hint_pass.h"
#include "model/game.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

bool Save(const TGame& g, const std::filesystem::path& path)
{
    FixedPath dialog(path.string());
    std::string name;
    return SavePuzzleFile(g, dialog, name) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    // One puzzle of every size, and one with many signs.
    std::vector<TextPuzzle> chosen;
    bool sizeSeen[MaxGameSize + 1] = {};
    for (const TextPuzzle& puzzle : LoadPuzzles("usp.txt"))
        if (!sizeSeen[puzzle.size]) {
            sizeSeen[puzzle.size] = true;
            chosen.push_back(puzzle);
        }
    chosen.push_back(LoadPuzzles("josephw.txt").at(0));

    int written = 0;
    for (const TextPuzzle& puzzle : chosen) {
        const std::string stem =
                "seed" + std::to_string(written / 2) + "-" + std::to_string(puzzle.size);
        TGame g;
        EnterPuzzle(g, puzzle);
        bool ok = Save(g, folder / (stem + "-new.futo"));

        SetGameMode(g, gmPlay);
        g.showoptions = true;
        for (int i = 0; i < 6; ++i)
            HintButtonDown(g);
        ok = ok && Save(g, folder / (stem + "-played.futo"));
        if (!ok) {
            std::fprintf(stderr, "cannot write to %s\n", folder.c_str());
            return 1;
        }
        written += 2;
    }
    std::printf("%d seed files in %s\n", written, folder.c_str());
    return 0;
}
