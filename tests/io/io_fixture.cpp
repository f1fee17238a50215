#include "io_fixture.h"

#include "io/puzzle_file.h"
#include "model/game_modes.h"
#include "model/grid.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/game.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace iotest {

Bytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small {bytes, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

std::uint32_t Word(const Bytes& bytes, int w)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | bytes.at(4 * w + i);
    return value;
}

void SetWord(Bytes& bytes, int w, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(4 * w + i) = std::uint8_t(value >> (8 * i));
}

namespace {

std::string CellDump(const TCell& cell)
{
    std::ostringstream text;
    text << std::hex << "[" << cell.nr << " " << cell.options << " o" << int(cell.origin) << " h"
         << int(cell.hsign) << " v" << int(cell.vsign) << "]";
    return text.str();
}

} // namespace

std::string GridDump(const TGame& g)
{
    std::string text;
    for (int r = 1; r <= g.gamesize; ++r) {
        for (int c = 1; c <= g.gamesize; ++c)
            text += CellDump(g.game[c][r]);
        text += '\n';
    }
    return text;
}

std::string ModelDump(const TGame& g)
{
    std::ostringstream text;
    text << "size " << int(g.gamesize) << " fullmask " << g.fullmask << " mode " << int(g.gamemode)
         << " hintcount " << int(g.hintcount) << " hintstate " << int(g.hintstate)
         << " backuplevel " << int(g.backuplevel) << " showoptions " << g.showoptions
         << " solvestate " << int(g.solvestate) << "\n";
    for (int r = 1; r <= MaxGameSize; ++r) {
        for (int c = 1; c <= MaxGameSize; ++c)
            text << CellDump(g.game[c][r]);
        text << "\n";
    }
    text << "free";
    for (int i = 0; i <= MaxGameSize; ++i)
        text << " " << g.colfree[i] << "/" << g.rowfree[i];
    return text.str();
}

IoTest::IoTest()
{
    g.view = &view;
    SetGameSize(g, 5);
    InitGame(g);
    view.Clear();

    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-io-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no scratch folder");
    folder_ = pattern;
}

IoTest::~IoTest()
{
    std::error_code error;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, error);
    std::filesystem::remove_all(folder_, error);
}

std::vector<std::string> IoTest::FolderNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void IoTest::EnterPlayedPuzzle(const std::string& text)
{
    EnterPuzzle(g, Puzzle(text));
    SetGameMode(g, gmPlay);
    g.showoptions = true;

    // The first hint found: shown, then applied.
    HintButtonDown(g);
    HintButtonDown(g);

    // The player deletes an option of the first cell that has two or more.
    for (int r = 1; r <= g.gamesize && g.hover.kind == hkNone; ++r)
        for (int c = 1; c <= g.gamesize && g.hover.kind == hkNone; ++c)
            if (g.game[c][r].nr == 1 && std::popcount(unsigned(g.game[c][r].options)) >= 2) {
                g.hover =
                        TBoardHit {hkOption, std::uint8_t(c), std::uint8_t(r),
                                   std::uint8_t(std::countr_zero(unsigned(g.game[c][r].options)))};
                DeleteOption(g);
            }

    // The player places a number in the last empty cell that has an option.
    for (int i = g.gamesize * g.gamesize - 1; i >= 0; --i) {
        const int c = i % g.gamesize + 1;
        const int r = i / g.gamesize + 1;
        if (g.game[c][r].nr == 1 && g.game[c][r].options != 0) {
            AddNumber(g, std::uint8_t(c), std::uint8_t(r),
                      std::uint8_t(std::countr_zero(unsigned(g.game[c][r].options))));
            break;
        }
    }
    g.hover = TBoardHit {};
    view.Clear();
}

void IoTest::EnterOtherPuzzle()
{
    EnterPuzzle(g, Puzzle(R"(5
10000
00000
00200
00000
00005
<...
....
..>.
....
....
.....
..v..
.....
^....
)"));
    g.hintcount = 3;
    view.Clear();
}

Bytes IoTest::SavedBytes()
{
    std::string name;
    auto dialog = Choose(Path("saved.futo"));
    if (SavePuzzleFile(g, dialog, name) != 0)
        throw std::runtime_error("cannot save");
    return ReadBytes(Path("saved.futo"));
}

std::uint8_t IoTest::OpenBytes(const Bytes& bytes, std::string& name, const std::string& fileName)
{
    WriteBytes(Path(fileName), bytes);
    auto dialog = Choose(Path(fileName));
    view.Clear();
    return OpenPuzzleFile(g, dialog, name);
}

} // namespace iotest
