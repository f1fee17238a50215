// The control panel of the main window: its button arrays, labels and pictures, and the
// handlers of every button but the menu's.

#include "ui/main_window.h"

#include "model/backup.h"
#include "model/checks.h"
#include "model/cursor.h"
#include "model/game_modes.h"
#include "model/grid.h"
#include "model/hint_pass.h"
#include "model/solver.h"
#include "platform/shell.h"
#include "platform/widgets.h"
#include "ui/button_captions.h"
#include "ui/link_picture.h"
#include "ui/panel_layout.h"
#include "ui/pictures.h"
#include "ui/settings.h"
#include "kelvaro_version.h"

#include <QLabel>

#include <functional>
#include <iterator>

namespace {

// Every array is flat with one-pixel edges; its size follows from its grid.
ButtonArray* makeButtonArray(QWidget* parent, const ArrayLayout& layout)
{
    auto* array = new ButtonArray(parent);
    array->setButtonShape(ButtonShape::Flat);
    array->setButtonEdge(1);
    array->setRows(layout.rows);
    array->setColumns(layout.columns);
    array->setButtonWidth(layout.buttonWidth);
    array->setButtonHeight(layout.buttonHeight);
    array->setButtonSpacing(layout.spacing);
    array->setBorder(layout.border);
    array->setColour(Colours::ButtonFace);
    array->setBounds(layout.left, layout.top, array->bounds().width(), array->bounds().height());
    return array;
}

QLabel* makePanelLabel(QWidget* parent, const QRect& bounds, const std::string& caption,
                       const Font& font)
{
    QLabel* label = makeLabel(parent, bounds, caption);
    setWidgetFont(label, font);
    return label;
}

const Font PanelTitleFont = {"Arial", -16, 0, Colours::Grey};
const Font VersionFont = {"Arial", -13, 0, Colours::Black};

constexpr Colour GoColour = 0x60FFFF;
constexpr Colour ClearColour = Colours::Red;
constexpr Colour SelectorColour = Colours::Black;
constexpr int LampTop = 3;
constexpr int SecondLampLeft = 100;

} // namespace

void MainWindow::createControlPanel()
{
    menuButtons = makeButtonArray(client(), MenuLayout);
    messageLine = makeLabel(client(), QRect(32, 720, 825, 18), "");
    messageLine->setTextFormat(Qt::PlainText);
    logo = new LinkPicture(client(), 32, 8, logoPicture(), "visit website");
    sizeTitle = makePanelLabel(client(), QRect(768, 40, 28, 18), "size", PanelTitleFont);
    versionLabel = makePanelLabel(client(), QRect(120, 12, 79, 16),
                                  "software V" + std::string(KelvaroVersion), VersionFont);
    backupTitle = makePanelLabel(client(), QRect(712, 432, 89, 18), "backtracking", PanelTitleFont);
    backupButtons = makeButtonArray(client(), BackupLayout);
    optionButtons = makeButtonArray(client(), OptionLayout);
    sizeButtons = makeButtonArray(client(), SizeLayout);
    leftLamp = lampPicture();
    rightLamp = mirroredLampPicture();
    modeButtons = makeButtonArray(client(), ModeLayout);
    modeTitle = makePanelLabel(client(), QRect(760, 160, 40, 18), "mode", PanelTitleFont);
    clearButton = makeButtonArray(client(), ClearLayout);
    goButton = makeButtonArray(client(), GoLayout);
}

void MainWindow::connectControlPanel()
{
    using namespace std::placeholders;
    logo->onClick = [this] { logoClicked(); };
    const auto connect = [this](ButtonArray* array, auto change, auto paint) {
        array->onButtonChange = std::bind(change, this, _1, _2, _3, _4);
        array->onButtonPaint = std::bind(paint, this, _1, _2, _3);
    };
    connect(menuButtons, &MainWindow::menuButtonChanged, &MainWindow::paintMenuButton);
    connect(sizeButtons, &MainWindow::sizeButtonChanged, &MainWindow::paintSizeButton);
    connect(modeButtons, &MainWindow::modeButtonChanged, &MainWindow::paintModeButton);
    connect(optionButtons, &MainWindow::optionButtonChanged, &MainWindow::paintOptionButton);
    connect(backupButtons, &MainWindow::backupButtonChanged, &MainWindow::paintBackupButton);
    connect(clearButton, &MainWindow::clearButtonChanged, &MainWindow::paintClearButton);
    connect(goButton, &MainWindow::goButtonChanged, &MainWindow::paintGoButton);
    // The arrays painted their buttons before anyone wrote the captions.
    for (ButtonArray* array : {menuButtons, backupButtons, optionButtons, sizeButtons, modeButtons,
                               clearButton, goButton})
        array->invalidate();
}

void MainWindow::logoClicked() { shellOpen(MakerPage); }

void MainWindow::sizeButtonChanged(ButtonArray*, std::uint8_t index, ButtonState, MouseButton)
{
    updateClock(); // the game left keeps its time to the moment
    replacing(game, "new size", [&] {
        const Puzzle before = game.puzzle;
        setGameSize(game, std::uint8_t(index + MinGameSize));
        clearGrid(game);
        game.history.clear(); // a new puzzle
        game.source = {};
        game.clock = {};
        moveCursor(game, 1, 1); // before the step keeps the new game
        return !sameGrid(before, game.puzzle);
    });
    invalidate();
    follow();
}

void MainWindow::optionButtonChanged(ButtonArray*, std::uint8_t index, ButtonState state,
                                     MouseButton)
{
    switch (index) {
    case ShowOptionsButton: // a toggle: both ways
        game.play.showOptions = state == ButtonState::Down;
        if (game.play.showOptions)
            checkOptions(game);
        game.changes.changed(BoardPart::AllCells);
        follow();
        break;
    case RecalcButton:
        if (state == ButtonState::Down)
            act("options recalculated", [&] { recalcOptions(game); });
        break;
    case HintButton:
        if (state == ButtonState::Down)
            act("hint", [&] { hintButtonDown(game); });
        break;
    default:
        break;
    }
}

void MainWindow::modeButtonChanged(ButtonArray*, std::uint8_t index, ButtonState, MouseButton)
{
    modeButtonDown(game, static_cast<GameMode>(index));
    follow();
}

void MainWindow::backupButtonChanged(ButtonArray*, std::uint8_t index, ButtonState state,
                                     MouseButton)
{
    if (state != ButtonState::Down)
        return;
    if (index == 0) {
        saveBackup(game);
        follow();
    } else if (index == 1) {
        act("reload", [&] { restoreBackup(game); });
    }
}

void MainWindow::clearButtonChanged(ButtonArray*, std::uint8_t, ButtonState state, MouseButton)
{
    if (state == ButtonState::Down)
        act("clear", [&] { clearButtonDown(game); });
}

void MainWindow::paintMenuButton(ButtonArray* sender, std::uint8_t index, ButtonState status)
{
    if (index < std::size(MenuCaptions))
        paintCaption(*sender, index, status, MenuCaptions[index].caption,
                     MenuCaptions[index].colour, MenuLooks);
}

void MainWindow::paintSizeButton(ButtonArray* sender, std::uint8_t index, ButtonState status)
{
    paintCaption(*sender, index, status, sizeCaption(index), SelectorColour, SizeLooks);
}

void MainWindow::paintModeButton(ButtonArray* sender, std::uint8_t index, ButtonState status)
{
    static const char* const captions[] = {"new", "play", "comp"};
    if (index < std::size(captions))
        paintCaption(*sender, index, status, captions[index], SelectorColour, SelectorLooks);
}

void MainWindow::paintOptionButton(ButtonArray* sender, std::uint8_t index, ButtonState status)
{
    if (index >= std::size(OptionCaptions))
        return;
    paintCaption(*sender, index, status, OptionCaptions[index].caption,
                 OptionCaptions[index].colour, OptionLooks);
    if (index != HintButton)
        return;
    const Rect r = sender->buttonRect(index);
    sender->canvas().draw(r.left, r.top + LampTop, leftLamp, Colours::White);
    sender->canvas().draw(r.left + SecondLampLeft, r.top + LampTop, rightLamp, Colours::White);
}

void MainWindow::paintBackupButton(ButtonArray* sender, std::uint8_t index, ButtonState status)
{
    if (index < std::size(BackupCaptions))
        paintCaption(*sender, index, status, BackupCaptions[index].caption,
                     BackupCaptions[index].colour, MenuLooks);
}

void MainWindow::paintClearButton(ButtonArray* sender, std::uint8_t index, ButtonState status)
{
    paintCaption(*sender, index, status, "clear", ClearColour, ClearLooks);
}

void MainWindow::paintGoButton(ButtonArray* sender, std::uint8_t index, ButtonState status)
{
    paintCaption(*sender, index, status, "GO", GoColour, SelectorLooks);
}
