// The menu's load, save, help and print, with the dialogs answered by the tests, and the
// puzzle named on the command line.

#include "main_window_fixture.h"

#include "model/cursor.h"
#include "model/numbers.h"
#include "ui/menu_commands.h"
#include "ui/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

enum { mnLoad, mnSave, mnHelp, mnPrint };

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
    std::vector<FileDialogRequest> asked;
    std::optional<std::string> answer; // what the next dialog returns

    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        SetDialogTestAnswer([this](const FileDialogRequest& request) {
            asked.push_back(request);
            // The menu button stays down while its dialog is open.
            EXPECT_EQ(form->menuBtn->GetBtnState(request.kind == FileDialogRequest::Save ? mnSave
                                                                                         : mnLoad),
                      stDown);
            return answer;
        });
    }

    std::string PathOf(const std::string& name) const
    {
        return QDir(folder.path()).filePath(QString::fromStdString(name)).toStdString();
    }

    void Menu(int BtnNr, const std::optional<std::string>& dialogAnswer = std::nullopt)
    {
        answer = dialogAnswer;
        ClickButton(form->menuBtn, BtnNr);
        EXPECT_EQ(form->menuBtn->GetBtnState(std::uint8_t(BtnNr)), stFlat)
                << "menu button " << BtnNr;
    }

    // The puzzle entered and saved from mode play under `name`.
    void SavePuzzle(const char* text, const std::string& name)
    {
        Enter(text);
        ChooseMode(gmPlay);
        Menu(mnSave, PathOf(name));
        ASSERT_EQ(Message(), "saved: " + name.substr(0, name.size() - 5));
    }

    static void WriteFile(const std::string& path, const QByteArray& bytes)
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(MenuTest, SaveThenLoadBringsThePuzzleBackInModePlay)
{
    SavePuzzle(Signed4, "easy1.futo");
    EXPECT_EQ(Caption(), "Kelvaro: easy1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Save);
    EXPECT_EQ(asked[0].filter, "futoshiki puzzle (*.futo)");
    EXPECT_EQ(asked[0].defaultExt, "futo");

    ChooseMode(gmNew);
    ChooseSize(7);
    Menu(mnLoad, PathOf("easy1.futo"));
    EXPECT_EQ(asked.back().kind, FileDialogRequest::Open);
    EXPECT_TRUE(asked.back().filter.starts_with("futoshiki puzzle (*.futo);;"))
            << "the texts come after";
    EXPECT_EQ(Message(), "loaded: easy1");
    EXPECT_EQ(Caption(), "Kelvaro: easy1");
    EXPECT_EQ(g->gamemode, gmPlay);
    EXPECT_TRUE(form->modeBtn->GetBtnState(1) == stDown);
    EXPECT_EQ(g->gamesize, 4);
    EXPECT_TRUE(form->sizeBtn->GetBtnState(0) == stDown);
    EXPECT_TRUE(form->sizeBtn->GetBtnState(3) == stFlat);
    EXPECT_EQ(g->game[1][1].nr, NumberBit(3));
    EXPECT_EQ(g->game[1][1].hsign, sgLess);
    EXPECT_EQ(g->game[2][2].vsign, sgLess);

    // The window follows: the board box, its frame and the painted given.
    EXPECT_EQ(form->gamebox->geometry(), QRect(201, 64, 285, 285));
    EXPECT_EQ(WindowPixel(201 + 285, 100), clGray);
    const TPoint p = CellInnerPos(1, 1);
    EXPECT_EQ(DarkestIn(Board(), {p.x, p.y, p.x + 45, p.y + 45}), TColor(0xCF0000));
}

TEST_F(MenuTest, LoadingASmallerPuzzleBringsTheCursorBackOnTheBoard)
{
    SavePuzzle(Signed4, "small.futo");
    ChooseMode(gmNew);
    ChooseSize(8);
    MoveCursor(*g, 7, 6);
    Menu(mnLoad, PathOf("small.futo"));
    EXPECT_EQ(g->cursorcol, 1);
    EXPECT_EQ(g->cursorrow, 1);
    Key(Qt::Key_Right); // and the keys reach the cells again
    Type('2');
    EXPECT_EQ(g->game[2][1].nr, NumberBit(2));
}

TEST_F(MenuTest, FailuresAreReportedAndChangeNothing)
{
    WriteFile(PathOf("wrong.futo"), QByteArray("FTSK") + QByteArray(328, '\0'));
    WriteFile(PathOf("short.futo"), QByteArray("ftsk", 4));
    const struct
    {
        int menu;
        std::optional<std::string> answer;
        const char* message;
    } cases[] = {
            {mnLoad, std::nullopt, "not executed"},
            {mnLoad, PathOf("missing.futo"), "file not found"},
            {mnLoad, PathOf("wrong.futo"), "wrong file ID"},
            {mnLoad, PathOf("short.futo"), "read error"},
            {mnSave, std::nullopt, "file not saved"},
            {mnSave, PathOf("no such folder/x.futo"), "write error"},
    };
    Enter(Signed4);
    ChooseMode(gmPlay);
    for (const auto& c : cases) {
        Menu(c.menu, c.answer);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Caption(), "Kelvaro");
        EXPECT_EQ(g->gamesize, 4);
        EXPECT_EQ(g->game[1][1].nr, NumberBit(3));
        EXPECT_EQ(g->gamemode, gmPlay);
    }
}

TEST_F(MenuTest, EachCommandWaitsForItsModes)
{
    int printed = 0;
    SetShowPrintForm([&printed](const TPuzzle&) { ++printed; });

    Menu(mnSave);
    EXPECT_EQ(Message(), "select PLAY mode");
    Menu(mnPrint);
    EXPECT_EQ(Message(), "select PLAY mode");
    ChooseMode(gmComp);
    Menu(mnLoad);
    EXPECT_EQ(Message(), "select NEW or PLAY mode");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(printed, 0);

    ChooseMode(gmPlay);
    Menu(mnPrint);
    EXPECT_EQ(printed, 1);
    SetShowPrintForm(nullptr);
    Menu(mnPrint); // no print window yet: nothing at all
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(Message(), "find solution...");

    Menu(mnHelp);
    EXPECT_EQ(opened, std::vector<std::string> {helppage});
}

class CommandLineTest : public MenuTest
{ };

TEST_F(CommandLineTest, OneArgumentIsLoadedBeforeTheWindowShows)
{
    SavePuzzle(Signed4, "start.futo");
    Start({PathOf("start.futo")});
    EXPECT_EQ(g->gamesize, 4);
    EXPECT_EQ(g->gamemode, gmPlay);
    EXPECT_EQ(Caption(), "Kelvaro: start");
    EXPECT_TRUE(form->sizeBtn->GetBtnState(0) == stDown);
    EXPECT_TRUE(form->sizeBtn->GetBtnState(1) == stFlat);
    EXPECT_TRUE(form->modeBtn->GetBtnState(1) == stDown);
    EXPECT_EQ(form->gamebox->x(), 201);
}

TEST_F(CommandLineTest, OtherArgumentCountsAndBadFilesAreIgnored)
{
    SavePuzzle(Signed4, "start.futo");
    WriteFile(PathOf("bad.futo"), QByteArray("nope"));
    const std::vector<std::vector<std::string>> commandLines = {
            {PathOf("start.futo"), PathOf("start.futo")},
            {PathOf("bad.futo")},
            {PathOf("missing.futo")},
    };
    for (const auto& arguments : commandLines) {
        Start(arguments);
        EXPECT_EQ(g->gamesize, 5);
        EXPECT_EQ(g->gamemode, gmNew);
        EXPECT_EQ(Caption(), "Kelvaro");
        EXPECT_EQ(Message(), "welcome at the Kelvaro / solver");
        EXPECT_TRUE(form->sizeBtn->GetBtnState(1) == stDown);
    }
}

} // namespace
