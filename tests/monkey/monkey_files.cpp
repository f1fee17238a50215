/*
 * Fills a scratch folder with puzzle files and picks from it the answers to the monkey's open and
 * save dialogs. The constructor writes each loaded puzzle twice, fresh and played; openFile and
 * saveFile then draw an answer by weight from the dice they are given. Saves are remembered with
 * their kept flag, so that a later open can tell whether the file carries the program's own
 * bookkeeping. Damaged copies are made from the intact files at the moment they are asked for.
 */
#include "monkey_files.h"

#include "puzzle_text.h"

#include "io/puzzle_formats.h"
#include "model/game.h"
#include "model/game_modes.h"
#include "model/hint_pass.h"
#include "model/moves.h"

#include <bit>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// 8 bytes before the cells and 4 for each cell of a 9 by 9 grid: 8 + 4 * 81 = 332.
constexpr std::size_t FileBytes = 332;

std::string readBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The puzzle played for a while: a few hints applied and a few numbers placed.
void play(Game& g, int moves)
{
    setGameMode(g, GameMode::Play);
    g.play.showOptions = true;
    for (int i = 0; i < moves; ++i) {
        hintButtonDown(g);
        hintButtonDown(g);
        for (int c = 1; c <= g.puzzle.size; ++c)
            if (g.puzzle.cells[c][i % g.puzzle.size + 1].isEmpty()
                && g.puzzle.cells[c][i % g.puzzle.size + 1].options) {
                // Move i looks in row i % size + 1, so move 6 on a grid of size 5 tries row 2. The
                // options are not 0 here, so countr_zero gives a bit that is set, the lowest.
                const NumberSet options = g.puzzle.cells[c][i % g.puzzle.size + 1].options;
                addNumber(g, std::uint8_t(c), std::uint8_t(i % g.puzzle.size + 1),
                          std::uint8_t(std::countr_zero(unsigned(options))));
                break;
            }
    }
}

} // namespace

MonkeyFiles::MonkeyFiles()
{
    std::string pattern = (fs::temp_directory_path() / "kelvaro-monkey-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string must be writable and holds the folder's
    // name afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no scratch folder for the monkey");
    folder_ = pattern;
    // A folder with a puzzle file's name, for answers that look right but are no file.
    fs::create_directory(folder_ / "folder.futo");

    for (const char* file : {"usp.txt", "hpc9.txt", "hcmus.txt", "josephw.txt"}) {
        const std::vector<TextPuzzle> puzzles = loadPuzzles(file);
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const std::string stem = fs::path(file).stem().string() + "-" + std::to_string(i + 1);
            Game g;
            enterPuzzle(g, puzzles[i]);
            real_.push_back((folder_ / (stem + ".futo")).string());
            writeBytes(real_.back(), writePuzzle(g.puzzle, PuzzleFormat::Futo));
            play(g, int(i % 7) + 1);
            real_.push_back((folder_ / (stem + "-played.futo")).string());
            writeBytes(real_.back(), writePuzzle(g.puzzle, PuzzleFormat::Futo, g.hints.count));
        }
    }
}

MonkeyFiles::~MonkeyFiles()
{
    // With an error code remove_all reports a file system error instead of throwing it out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string MonkeyFiles::homeFolder(const std::string& variable) const
{
    const fs::path folder = folder_ / "home" / variable;
    fs::create_directories(folder);
    // Qt wants the runtime folder open to its owner alone.
    fs::permissions(folder, fs::perms::owner_all);
    return folder.string();
}

DialogAnswerKind MonkeyFiles::openFile(Dice& dice)
{
    // The weights add up to 90. Until something is saved, case 1 falls through, so a damaged file
    // has 35 chances in 90 instead of 20.
    switch (dice.weighted({40, 15, 20, 5, 4, 6})) {
    case 0: {
        const std::string& path = real_[std::size_t(dice.below(int(real_.size())))];
        return {path, true, fs::path(path).filename().string()};
    }
    case 1:
        if (!saved_.empty()) {
            auto saved = saved_.begin();
            std::advance(saved, dice.below(int(saved_.size())));
            return {saved->first, saved->second, fs::path(saved->first).filename().string()};
        }
        [[fallthrough]];
    case 2: {
        const fs::path path = folder_ / "damaged.futo";
        std::string note;
        writeBytes(path, damagedFile(dice, note));
        return {path.string(), false, "damaged.futo: " + note};
    }
    case 3:
        return {(folder_ / "missing.futo").string(), true, "a missing file"};
    case 4:
        return {(folder_ / "folder.futo").string(), true, "a folder"};
    default:
        return {std::nullopt, true, "cancel"};
    }
}

DialogAnswerKind MonkeyFiles::saveFile(Dice& dice, bool kept)
{
    switch (dice.weighted({60, 15, 10, 8, 7})) {
    case 1:
        if (!saved_.empty()) {
            auto saved = saved_.begin();
            std::advance(saved, dice.below(int(saved_.size())));
            // The old file gets new contents, so its flag must follow the game being saved now.
            saved->second = kept;
            return {saved->first, kept, fs::path(saved->first).filename().string()};
        }
        [[fallthrough]];
    case 0: {
        const std::string path =
                (folder_ / ("saved-" + std::to_string(++saves_) + ".futo")).string();
        saved_[path] = kept;
        return {path, kept, fs::path(path).filename().string()};
    }
    case 2:
        return {std::nullopt, kept, "cancel"};
    case 3:
        return {(folder_ / "none" / "x.futo").string(), kept, "a missing folder"};
    default:
        return {(folder_ / "folder.futo").string(), kept, "a folder"};
    }
}

std::string MonkeyFiles::damagedFile(Dice& dice, std::string& note)
{
    std::string bytes = readBytes(real_[std::size_t(dice.below(int(real_.size())))]);
    const int size = bytes[4];
    // The offset of a cell's first byte: for size 5 one of 8, 12, ... 104.
    const auto cellByte = [&] { return 8 + 4 * dice.below(size * size); };
    switch (dice.weighted({30, 20, 20, 10, 10, 5, 5})) {
    case 0:
        note = "bits flipped";
        for (int i = dice.between(1, 4); i > 0; --i)
            bytes[std::size_t(dice.below(8 + 4 * size * size))] ^= char(1 << dice.below(8));
        break;
    case 1: {
        note = "options, sign or origin bits flipped";
        const std::size_t word = std::size_t(cellByte());
        for (int i = dice.between(1, 3); i > 0; --i) {
            // Bits count from the low end of the cell's first byte: bit 17 is bit 1 of byte 2.
            // Starting at 12 leaves the number's bits alone.
            const int bit = dice.between(12, 31);
            bytes[word + std::size_t(bit / 8)] ^= char(1 << (bit % 8));
        }
        break;
    }
    case 2: {
        note = "a number changed";
        const std::size_t word = std::size_t(cellByte());
        const unsigned nr = 1u << dice.below(12);
        bytes[word] = char(nr & 0xFF);
        // The number is one bit of twelve, spread over a byte and a half: bit 9 gives 0x200, so 0
        // here and 2 in the low half of the next byte, whose high half stays.
        bytes[word + 1] = char((bytes[word + 1] & 0xF0) | (nr >> 8));
        break;
    }
    case 3:
        note = "size changed";
        bytes[4] = char(dice.below(16));
        break;
    case 4:
        note = "cut short";
        bytes.resize(std::size_t(dice.below(int(FileBytes))));
        break;
    case 5:
        note = "wrong identification";
        bytes[std::size_t(dice.below(4))] ^= char(1 << dice.below(8));
        break;
    default:
        note = "noise";
        // The first four bytes stay, so the noise still comes with the right identification.
        for (std::size_t i = 4; i < bytes.size(); ++i)
            bytes[i] = char(dice.below(256));
        break;
    }
    return bytes;
}
