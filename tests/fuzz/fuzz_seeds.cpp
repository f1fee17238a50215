// Writes the fuzzers' seed corpora, one folder per target, from real puzzles of every size
// written by the program's own writers: .futo files fresh and played for a while, block texts,
// game IDs, and command lines that use them; and small pictures of puzzles, PNG, JPEG and
// WebP, straight and turned, for the picture reader.
//
//   fuzz_seeds <folder>

#include "board_drawing.h"
#include "impossible_games.h"
#include "puzzle_text.h"

#include "generator/generator.h"
#include "io/block_format.h"
#include "io/game_id.h"
#include "io/game_state.h"
#include "io/settings_text.h"
#include "io/solve_records.h"
#include "model/undo.h"
#include "io/puzzle_file.h"
#include "io/puzzle_formats.h"
#include "model/game.h"
#include "model/game_modes.h"
#include "model/hint_pass.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool saveFile(const Game& g, const fs::path& path)
{
    FixedPath dialog(path.string());
    std::string name;
    return savePuzzleFile(g, dialog, name) == SaveResult::Saved;
}

// A file that cannot be opened leaves the stream failed, so the insertion fails too and the result
// is false. Binary mode keeps zero bytes and line ends as they are given.
bool write(const fs::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    return bool(file << bytes);
}

// The command line target's input: the arguments, each ended by a zero byte, then stdin.
std::string CommandLine(std::initializer_list<std::string> arguments, const std::string& in = {})
{
    std::string bytes;
    // Adding the character '\0' appends a real zero byte, where the literal "\0" would append
    // nothing. The arguments --solve and - with the input x give 11 bytes: 7 and a zero, 1 and a
    // zero, then x.
    for (const std::string& argument : arguments)
        bytes += argument + '\0';
    return bytes + in;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    const fs::path loader = folder / "puzzle_loader";
    const fs::path block = folder / "block_format";
    const fs::path id = folder / "game_id";
    const fs::path formats = folder / "puzzle_formats";
    const fs::path commands = folder / "command_line";
    const fs::path kept = folder / "kept_game";
    const fs::path settings = folder / "settings";
    const fs::path solves = folder / "solve_records";
    const fs::path collections = folder / "collection";
    const fs::path pictures = folder / "picture_reader";
    // The folders must exist before the first write, since an output stream creates a file but no
    // folder. Folders left from an earlier run are accepted, and their seeds are overwritten.
    for (const fs::path& target :
         {loader, block, id, formats, commands, kept, settings, solves, collections, pictures})
        fs::create_directories(target);

    // One puzzle of every size, and one with many signs.
    std::vector<TextPuzzle> chosen;
    // Indexed by the size itself, hence one element more than the largest size. The first puzzle
    // of each size in the collection is taken.
    bool sizeSeen[MaxGameSize + 1] = {};
    for (const TextPuzzle& puzzle : loadPuzzles("usp.txt"))
        if (!sizeSeen[puzzle.size]) {
            sizeSeen[puzzle.size] = true;
            chosen.push_back(puzzle);
        }
    chosen.push_back(loadPuzzles("josephw.txt").at(0));

    // Each write stands behind `ok &&`, so after the first failure no further seed is written. The
    // loops still run to their end, and the failure is reported once, at the bottom.
    bool ok = true;
    int written = 0;
    for (const TextPuzzle& puzzle : chosen) {
        // The running number keeps the names apart when two chosen puzzles have the same size, as
        // the last one may: the third puzzle, of size 6, gives seed2-6.
        const std::string stem =
                "seed" + std::to_string(written) + "-" + std::to_string(puzzle.size);
        ++written;
        Game g;
        enterPuzzle(g, puzzle);
        ok = ok && saveFile(g, loader / (stem + "-new.futo"));
        // Both texts are taken before the hints below change the game, so the command lines that
        // reuse them as standard input carry the fresh puzzle too.
        const std::string blockText = writeBlock(g.puzzle, puzzle.name);
        const std::string idText = writeGameID(g.puzzle) + "\n";
        ok = ok && write(block / (stem + ".txt"), blockText);
        ok = ok && write(id / (stem + ".id"), idText);
        ok = ok && write(formats / (stem + ".txt"), blockText);
        ok = ok && write(formats / (stem + ".id"), idText);

        // From here on the game is played, so the -new file has to be saved above. Six presses of
        // the hint button give the -played files a state that entering a puzzle alone does not.
        setGameMode(g, GameMode::Play);
        g.play.showOptions = true;
        for (int i = 0; i < 6; ++i)
            hintButtonDown(g);
        ok = ok && saveFile(g, loader / (stem + "-played.futo"));
        ok = ok && saveFile(g, formats / (stem + "-played.futo"));
        ok = ok
                && write(commands / (stem + "-solve"),
                         CommandLine({"--solve", "-", "--limit", "2"}, idText));
        ok = ok
                && write(commands / (stem + "-convert"),
                         CommandLine({"--convert", "-", "out.futo"}, blockText));
    }

    // What the program keeps: a game with a history around a replaced game, settings, solves.
    Game game = soundKeptGame();
    // Written before the game is replaced. The second text follows once the replacement has been
    // made and undone, so the two seeds differ in their history.
    ok = ok && write(kept / "played", writeGameState(game));
    replacing(game, "new size", [&] {
        game.play.mode = GameMode::New;
        return true;
    });
    undoChange(game);
    ok = ok && write(kept / "undone", writeGameState(game));
    SettingsText kelvaroIni;
    // A space, a comma, a leading @ and quotes inside the values: characters that a list written
    // as text has to keep apart from its own marks.
    kelvaroIni.setTexts("recentFiles", {"/home/a b/x,y.futo", "@at", "\"q\""});
    kelvaroIni.setNumber("zoom/mainWindow", 1.5);
    kelvaroIni.setFlag("teacher/checkAsYouGo", true);
    ok = ok && write(settings / "kelvaro.ini", kelvaroIni.write());
    std::vector<SolveRecord> records;
    for (const TextPuzzle& puzzle : chosen) {
        Game g;
        enterPuzzle(g, puzzle);
        records.push_back({puzzle.size, "easy", 61'000, puzzleKey(g.puzzle)});
    }
    // There is a record for each chosen puzzle, and the josephw one is always among them, so
    // back() has an element. Its level becomes a dash, to have a record without a named level.
    records.back().level = "-";
    ok = ok && write(solves / "solves", writeSolveRecords(records));
    for (const char* file : {"usp.txt", "josephw.txt"}) {
        std::ifstream in(std::string(KELVARO_PUZZLES_DIR) + "/" + file);
        // The extra parentheses around the first iterator keep this from being parsed as the
        // declaration of a function.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Takes the first 1800 bytes, or the whole text if it is shorter; the cut may fall in the
        // middle of a puzzle.
        ok = ok && write(collections / file, text.substr(0, 1800));
    }

    // Every command, on the scratch folder's files (command_line_fuzz.cpp).
    const std::pair<const char*, std::string> lines[] = {
            {"help", CommandLine({"--help"})},
            {"version", CommandLine({"--version"})},
            {"window", CommandLine({"a.futo"})},
            {"futo-to-block", CommandLine({"--convert", "a.futo", "x.txt"})},
            {"block-to-id", CommandLine({"--convert", "b.txt", "-", "--to", "id"})},
            {"id-to-futo", CommandLine({"--convert", "c", "c.futo"})},
            {"damaged", CommandLine({"--convert", "d.futo", "-"})},
            {"folder", CommandLine({"--solve", "folder"})},
            {"solve-limit", CommandLine({"--solve", "c", "--limit", "3"})},
            {"solve-futo", CommandLine({"--solve", "a.futo"})},
            {"unknown", CommandLine({"--solve", "--", "-x"})},
    };
    for (const auto& [name, bytes] : lines)
        ok = ok && write(commands / name, bytes);

    // Small enough for the fuzzer's length limit: a 4 x 4 and a 6 x 6 board, 120 and 170 pixels.
    const std::pair<Puzzle, int> boards[] = {{generatePuzzle(4, Level::Easy, 3), 26},
                                             {samplePuzzle(), 24}};
    // Numbers the pictures across all three loops: 2 boards, 2 angles and 3 kinds give 12 files,
    // seed0.png to seed11.webp.
    int picture = 0;
    for (const auto& [puzzle, pitch] : boards)
        for (const double degrees : {0.0, 7.0})
            for (const char* kind : {".png", ".jpg", ".webp"}) {
                const cv::Mat board = drawBoard(puzzle, pitch, SignStyle::Chevron);
                // Leaves room for the turned board: one 100 pixels wide gets a side of 125, and
                // turned by 7 degrees it spans about 111. Multiplying first matters, as 5 / 4
                // alone is 1 in integers.
                const int side = board.cols * 5 / 4;
                ok = ok
                        && write(pictures / ("seed" + std::to_string(picture++) + kind),
                                 encoded(staged(board, {{side, side}, degrees, 0, false}), kind, 60));
            }

    // A failed write ends with 1, a wrong call with 2, so a script can tell them apart.
    if (!ok) {
        std::fprintf(stderr, "cannot write to %s\n", folder.c_str());
        return 1;
    }
    std::printf("seeds of every fuzz target in %s\n", folder.c_str());
    return 0;
}
