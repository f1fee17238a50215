// The menu's load, save, help and print, with the dialogs answered by the tests, and the
// puzzle named on the command line.

#include "main_window_fixture.h"

#include "model/cursor.h"
#include "model/numbers.h"
#include "ui/menu_commands.h"
#include "base/web_addresses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

// The written menu buttons, left to right.
enum MenuButton { Load, Save, Help, Print };

// After the size come four rows of givens, 0 for an empty cell, then four rows of three signs
// between neighbours in a row, then three rows of four signs between rows. So the 3 lands in
// cells[1][1], the < becomes its rightSign, and the ^ on the second of the last rows becomes the
// belowSign of cells[2][2], column first.
const char* const Signed4 = R"(4
3000
0000
0000
0001
<..
...
...
...
....
.^..
....
)";

class MenuTest : public MainWindowTest
{
protected:
    QTemporaryDir folder;
    // Grows through the whole test and includes the request made by savePuzzle, so back() is the
    // newest one.
    std::vector<FileDialogRequest> asked;
    std::optional<std::string> answer; // what the next dialog returns

    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The hook reads `answer` when the dialog runs, not when it is installed, so menu() can
        // change it before each click.
        setDialogTestAnswer([this](const FileDialogRequest& request) {
            asked.push_back(request);
            // The menu button stays down while its dialog is open.
            EXPECT_EQ(panel(Panel::Menu)->buttonState(
                              request.kind == FileDialogRequest::Save ? Save : Load),
                      ButtonState::Down);
            return answer;
        });
    }

    std::string pathOf(const std::string& name) const
    {
        return QDir(folder.path()).filePath(QString::fromStdString(name)).toStdString();
    }

    // Presses one menu button and answers its dialog. Without a second argument the dialog counts
    // as cancelled, and no answer is carried over from an earlier call. The button must be up
    // again once the click returns.
    void menu(int index, const std::optional<std::string>& dialogAnswer = std::nullopt)
    {
        answer = dialogAnswer;
        clickButton(panel(Panel::Menu), index);
        EXPECT_EQ(panel(Panel::Menu)->buttonState(std::uint8_t(index)), ButtonState::Up)
                << "menu button " << index;
    }

    // The puzzle entered and saved from mode play under `name`.
    void savePuzzle(const char* text, const std::string& name)
    {
        // Leaves the window in PLAY mode with this puzzle, and one more request in `asked`.
        enter(text);
        chooseMode(GameMode::Play);
        menu(Save, pathOf(name));
        // The message drops the five characters of ".futo", so "easy1.futo" gives "easy1"; `name`
        // must end in that extension. A failed ASSERT leaves only this helper, and the calling
        // test runs on.
        ASSERT_EQ(message(), "saved: " + name.substr(0, name.size() - 5));
    }

    // The bytes are on disk when this returns, because the QFile closes as it goes out of scope.
    static void writeFile(const std::string& path, const QByteArray& bytes)
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(MenuTest, SaveThenLoadBringsThePuzzleBackInModePlay)
{
    savePuzzle(Signed4, "easy1.futo");
    EXPECT_EQ(caption(), "Kelvaro: easy1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Save);
    EXPECT_EQ(asked[0].filter, "futoshiki puzzle (*.futo)");
    EXPECT_EQ(asked[0].defaultExtension, "futo");

    // Another mode and another size, so that the load has to change both back.
    chooseMode(GameMode::New);
    chooseSize(7);
    menu(Load, pathOf("easy1.futo"));
    EXPECT_EQ(asked.back().kind, FileDialogRequest::Open);
    EXPECT_TRUE(asked.back().filter.starts_with("futoshiki puzzle (*.futo);;"))
            << "the texts come after";
    EXPECT_EQ(message(), "loaded: easy1");
    EXPECT_EQ(caption(), "Kelvaro: easy1");
    EXPECT_EQ(g->play.mode, GameMode::Play);
    EXPECT_TRUE(panel(Panel::Mode)->buttonState(1) == ButtonState::Down);
    EXPECT_EQ(g->puzzle.size, 4);
    // Size button 0 stands for 4 and button 3 for 7, the size chosen just before the load.
    EXPECT_TRUE(panel(Panel::Size)->buttonState(0) == ButtonState::Down);
    EXPECT_TRUE(panel(Panel::Size)->buttonState(3) == ButtonState::Up);
    // A number is kept as a bit, so it is compared through numberBit() and not with 3 itself.
    EXPECT_EQ(g->puzzle.cells[1][1].number, numberBit(3));
    EXPECT_EQ(g->puzzle.cells[1][1].rightSign, Sign::Less);
    EXPECT_EQ(g->puzzle.cells[2][2].belowSign, Sign::Less);

    // The window follows: the board box, its frame and the painted given.
    EXPECT_EQ(boardBox()->geometry(), QRect(201, 64, 285, 285));
    // The box covers x 201 to 485, so 486 is the first pixel to its right.
    EXPECT_EQ(windowPixel(201 + 285, 100), Colours::Grey);
    const Point p = cellInnerPos(1, 1);
    // Red is the low byte of a Colour, so 0xCF0000 is the dark blue of a given.
    EXPECT_EQ(darkestIn(boardImage(), {p.x, p.y, p.x + 45, p.y + 45}), Colour(0xCF0000));
}

TEST_F(MenuTest, LoadingASmallerPuzzleBringsTheCursorBackOnTheBoard)
{
    savePuzzle(Signed4, "small.futo");
    chooseMode(GameMode::New);
    chooseSize(8);
    // Column 7, row 6 does not exist on the 4 x 4 board about to be loaded.
    placeCursor(7, 6);
    menu(Load, pathOf("small.futo"));
    EXPECT_EQ(g->play.cursorCol, 1);
    EXPECT_EQ(g->play.cursorRow, 1);
    // One step right from (1, 1) is column 2, row 1, an empty cell of Signed4 that can take the 2.
    key(Qt::Key_Right); // and the keys reach the cells again
    type('2');
    EXPECT_EQ(g->puzzle.cells[2][1].number, numberBit(2));
}

TEST_F(MenuTest, FailuresAreReportedAndChangeNothing)
{
    // The ID differs only in its capitals. The next file has the lowercase ID and nothing after
    // it, and is reported as a read error instead.
    writeFile(pathOf("wrong.futo"), QByteArray("FTSK") + QByteArray(328, '\0'));
    writeFile(pathOf("short.futo"), QByteArray("ftsk", 4));
    const struct
    {
        int menu;
        std::optional<std::string> answer;
        const char* message;
    } cases[] = {
            {Load, std::nullopt, "not executed"},
            {Load, pathOf("missing.futo"), "file not found"},
            {Load, pathOf("wrong.futo"), "wrong file ID"},
            {Load, pathOf("short.futo"), "read error"},
            {Save, std::nullopt, "file not saved"},
            {Save, pathOf("no such folder/x.futo"), "write error"},
    };
    enter(Signed4);
    chooseMode(GameMode::Play);
    // The cases share one window with no reset between them, so a change left by one failure would
    // show in the checks of the next. The caption has no puzzle name because this puzzle was never
    // saved or loaded.
    for (const auto& c : cases) {
        menu(c.menu, c.answer);
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(caption(), "Kelvaro");
        EXPECT_EQ(g->puzzle.size, 4);
        EXPECT_EQ(g->puzzle.cells[1][1].number, numberBit(3));
        EXPECT_EQ(g->play.mode, GameMode::Play);
    }
}

TEST_F(MenuTest, EachCommandWaitsForItsModes)
{
    int printed = 0;
    // Counts the calls instead of opening a window. It holds a reference to the local `printed`,
    // so it has to be removed before the test ends.
    setShowPrintWindow([&printed](const Puzzle&) { ++printed; });

    // The window starts in NEW mode, where neither save nor print is allowed.
    menu(Save);
    EXPECT_EQ(message(), "select PLAY mode");
    menu(Print);
    EXPECT_EQ(message(), "select PLAY mode");
    chooseMode(GameMode::Comp);
    menu(Load);
    EXPECT_EQ(message(), "select NEW or PLAY mode");
    // The refusals came before any dialog was opened.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(printed, 0);

    chooseMode(GameMode::Play);
    menu(Print);
    EXPECT_EQ(printed, 1);
    setShowPrintWindow(nullptr);
    menu(Print); // no print window yet: nothing at all
    EXPECT_EQ(printed, 1);
    // This text is left from choosing PLAY mode; the print without a window did not replace it.
    EXPECT_EQ(message(), "find solution...");

    menu(Help);
    EXPECT_EQ(opened, std::vector<std::string> {HelpPage});
    EXPECT_EQ(message(), "find solution...") << "an opened page needs no word";
}

TEST_F(MenuTest, HelpWithoutABrowserSaysSoAndNamesThePage)
{
    browserOpens = false;
    menu(Help);
    EXPECT_EQ(opened, std::vector<std::string> {HelpPage});
    EXPECT_EQ(message(), "no browser could open https://en.wikipedia.org/wiki/Futoshiki");
}

class CommandLineTest : public MenuTest
{ };

TEST_F(CommandLineTest, OneArgumentIsLoadedBeforeTheWindowShows)
{
    savePuzzle(Signed4, "start.futo");
    // The puzzle was saved through the window from SetUp; start() then begins again with the path
    // as its argument. An unloaded start would show size 5 in NEW mode, so size 4 and PLAY can
    // only come from the file.
    start({pathOf("start.futo")});
    EXPECT_EQ(g->puzzle.size, 4);
    EXPECT_EQ(g->play.mode, GameMode::Play);
    EXPECT_EQ(caption(), "Kelvaro: start");
    EXPECT_TRUE(panel(Panel::Size)->buttonState(0) == ButtonState::Down);
    EXPECT_TRUE(panel(Panel::Size)->buttonState(1) == ButtonState::Up);
    EXPECT_TRUE(panel(Panel::Mode)->buttonState(1) == ButtonState::Down);
    EXPECT_EQ(boardBox()->x(), 201);
}

TEST_F(CommandLineTest, TwoArgumentsAreIgnored)
{
    savePuzzle(Signed4, "start.futo");
    start({pathOf("start.futo"), pathOf("start.futo")});
    // Size 5, NEW mode and the welcome text are the state of a start without a file.
    EXPECT_EQ(g->puzzle.size, 5);
    EXPECT_EQ(g->play.mode, GameMode::New);
    EXPECT_EQ(caption(), "Kelvaro");
    EXPECT_EQ(message(), "welcome at the Kelvaro / solver");
    EXPECT_TRUE(panel(Panel::Size)->buttonState(1) == ButtonState::Down);
}

TEST_F(CommandLineTest, AFileThatGivesNoPuzzleSaysWhyAsTheLoadButtonDoes)
{
    writeFile(pathOf("damaged.futo"), QByteArray("nope"));
    writeFile(pathOf("notes.txt"), QByteArray("shopping: milk, bread\n"));
    // Each file is loaded twice from a fresh start, first with the button and then by argument,
    // and both must give the same message.
    for (const char* file : {"damaged.futo", "missing.futo", "notes.txt"}) {
        SCOPED_TRACE(file);
        start({});
        // Replaces the hook from SetUp. It refers to the loop's `file`, so it is taken out again
        // right after the click.
        setDialogTestAnswer(
                [&](const FileDialogRequest&) { return std::optional<std::string>(pathOf(file)); });
        clickButton(panel(Panel::Menu), 0);
        setDialogTestAnswer({});
        const std::string loadButtonSays = message();

        start({pathOf(file)});
        EXPECT_EQ(message(), loadButtonSays);
        // Without this, the comparison above would also pass if both ways stayed silent and left
        // the welcome text.
        EXPECT_NE(message(), "welcome at the Kelvaro / solver");
        EXPECT_EQ(g->puzzle.size, 5);
        EXPECT_EQ(g->play.mode, GameMode::New);
        EXPECT_EQ(caption(), "Kelvaro");
    }
}

} // namespace
