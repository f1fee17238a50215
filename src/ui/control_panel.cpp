// The control panel of the main window: its button arrays, labels and pictures, and the
// handlers of every button but the menu's.

#include "ui/main_window.h"

#include "controls/button_array.h"
#include "platform/shell.h"
#include "platform/widgets.h"
#include "ui/button_captions.h"
#include "ui/link_picture.h"
#include "ui/panel_layout.h"
#include "ui/pictures.h"
#include "base/web_addresses.h"
#include "kelvaro_version.h"

#include <QLabel>

#include <iterator>

namespace {

// Every array is flat with one-pixel edges; its size follows from its grid.
ButtonArray* makeButtonArray(QWidget* parent, const ArrayLayout& layout)
{
    // The parent owns the array, so the returned pointer must not be deleted by the caller while
    // the parent lives.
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
    // The width and height are read back from the array after the grid settings above and passed
    // on unchanged, so this call only moves it. Placed earlier, it would fix a size that did not
    // yet match the grid.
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

// Colours are written with blue in the high byte and red in the low one, as the amber cursor
// colour 0x00A0F0 shows, so this is a light yellow.
constexpr Colour GoColour = 0x60FFFF;
constexpr Colour ClearColour = Colours::Red;
constexpr Colour SelectorColour = Colours::Black;
// Both lamp offsets count from the top left corner of the hint button, not from the canvas.
constexpr int LampTop = 3;
constexpr int SecondLampLeft = 100;

} // namespace

// Creates the widgets only; connectControlPanel attaches the handlers and must run afterwards,
// because it reaches the arrays through panel().
void MainWindow::createControlPanel()
{
    menuButtons_ = makeButtonArray(client(), MenuLayout);
    messageLine_ = makeLabel(client(), QRect(32, 720, 825, 18), "");
    // A QLabel guesses by default whether its text is rich text; with plain text set, a message
    // containing angle brackets appears as written.
    messageLine_->setTextFormat(Qt::PlainText);
    logo_ = new LinkPicture(client(), 32, 8, logoPicture(), "visit website");
    sizeTitle_ = makePanelLabel(client(), QRect(768, 40, 28, 18), "size", PanelTitleFont);
    versionLabel_ = makePanelLabel(client(), QRect(120, 12, 79, 16),
                                   "software V" + std::string(KelvaroVersion), VersionFont);
    backupTitle_ =
            makePanelLabel(client(), QRect(712, 432, 89, 18), "backtracking", PanelTitleFont);
    backupButtons_ = makeButtonArray(client(), BackupLayout);
    optionButtons_ = makeButtonArray(client(), OptionLayout);
    sizeButtons_ = makeButtonArray(client(), SizeLayout);
    // The two lamps are kept as members because paintPanelButton draws them again at each paint of
    // the hint button.
    leftLamp_ = lampPicture();
    rightLamp_ = mirroredLampPicture();
    modeButtons_ = makeButtonArray(client(), ModeLayout);
    modeTitle_ = makePanelLabel(client(), QRect(760, 160, 40, 18), "mode", PanelTitleFont);
    clearButton_ = makeButtonArray(client(), ClearLayout);
    goButton_ = makeButtonArray(client(), GoLayout);
    // panel() looks up the arrays made above, so this loop has to follow the last of them. The
    // enumerator's value indexes PanelNames, which therefore must keep the order of Panel.
    for (const Panel each : AllPanels)
        panel(each)->setObjectName(PanelNames[static_cast<int>(each)]);
    const std::pair<QWidget*, const char*> named[] = {
            {messageLine_, "message line"}, {logo_, "logo"},
            {sizeTitle_, "size title"},     {versionLabel_, "version"},
            {backupTitle_, "backup title"}, {modeTitle_, "mode title"},
    };
    for (const auto& [widget, name] : named)
        widget->setObjectName(name);
}

void MainWindow::connectControlPanel()
{
    logo_->onClick = [] { shellOpen(MakerPage); };
    // The handlers capture the panel by value: they run long after the loop variable is gone, and
    // each array has to remember its own panel.
    for (const Panel each : AllPanels) {
        ButtonArray* array = panel(each);
        array->onButtonChange = [this, each](ButtonArray*, std::uint8_t index, ButtonState state,
                                             MouseButton) { panelButtonChanged(each, index, state); };
        array->onButtonPaint = [this, each](ButtonArray* sender, std::uint8_t index,
                                            ButtonState look) {
            paintPanelButton(each, *sender, index, look);
        };
    }
    // The arrays painted their buttons before anyone wrote the captions.
    for (const Panel each : AllPanels)
        panel(each)->invalidate();
}

// Turns a button's change of state into a command. It is called for releases as well as presses,
// so the actions that should happen once per click test down, while the size and mode cases pass
// the index on whatever the state.
void MainWindow::panelButtonChanged(Panel changed, std::uint8_t index, ButtonState state)
{
    const bool down = state == ButtonState::Down;
    switch (changed) {
    case Panel::Menu:
        if (down)
            menuButtonDown(index);
        break;
    case Panel::Size:
        // Button 0 stands for MinGameSize. sizeCaption counts from 4 on its own, so a changed
        // minimum needs a changed caption too.
        run(command::ChooseSize {std::uint8_t(index + MinGameSize)});
        break;
    case Panel::Mode:
        // The index is cast straight to the mode, so the order of the mode buttons, of
        // ModeCaptions and of the GameMode enumerators must stay the same.
        run(command::ChooseMode {static_cast<GameMode>(index)});
        break;
    case Panel::Options:
        if (index == ShowOptionsButton) // a toggle: both ways
            run(command::ShowOptions {down});
        else if (index == RecalcButton && down)
            run(command::RecalcOptions {});
        else if (index == HintButton && down)
            run(command::Hint {});
        break;
    case Panel::Backup:
        // Indexes 0 and 1 follow the order of BackupCaptions, "save" then "reload".
        if (down && index == 0)
            run(command::SaveBackup {});
        else if (down && index == 1)
            run(command::ReloadBackup {});
        break;
    case Panel::Clear:
        if (down)
            run(command::Clear {});
        break;
    case Panel::Go:
        // A press during a running search is ignored, so a second search never starts from here
        // inside the first.
        if (down && !searching())
            beginSearch();
        break;
    }
}

// Adds the caption to a button whose face the array has painted in the given look. Where captions
// come from a table, an index past its end leaves the button without text instead of reading
// beyond the table.
void MainWindow::paintPanelButton(Panel painted, ButtonArray& array, std::uint8_t index,
                                  ButtonState look)
{
    static constexpr const char* ModeCaptions[] = {"new", "play", "comp"};
    switch (painted) {
    case Panel::Menu:
        if (index < std::size(MenuCaptions))
            paintCaption(array, index, look, MenuCaptions[index].caption,
                         MenuCaptions[index].colour, MenuLooks);
        break;
    case Panel::Size:
        // The text is computed from the index, so there is no table to check against here.
        paintCaption(array, index, look, sizeCaption(index), SelectorColour, SizeLooks);
        break;
    case Panel::Mode:
        if (index < std::size(ModeCaptions))
            paintCaption(array, index, look, ModeCaptions[index], SelectorColour, SelectorLooks);
        break;
    case Panel::Options:
        if (index >= std::size(OptionCaptions))
            break;
        paintCaption(array, index, look, OptionCaptions[index].caption,
                     OptionCaptions[index].colour, OptionLooks);
        // The lamps are drawn after the caption and so lie over it where they meet. For a button
        // whose left edge is at 10 they start at 10 and 110, both 3 below its top.
        if (index == HintButton) {
            const Rect r = array.buttonRect(index);
            array.canvas().draw(r.left, r.top + LampTop, leftLamp_, Colours::White);
            array.canvas().draw(r.left + SecondLampLeft, r.top + LampTop, rightLamp_,
                                Colours::White);
        }
        break;
    case Panel::Backup:
        if (index < std::size(BackupCaptions))
            paintCaption(array, index, look, BackupCaptions[index].caption,
                         BackupCaptions[index].colour, MenuLooks);
        break;
    case Panel::Clear:
        // The index plays no part in the text here or for "GO", so each button of these arrays
        // would carry the same caption.
        paintCaption(array, index, look, "clear", ClearColour, ClearLooks);
        break;
    case Panel::Go:
        paintCaption(array, index, look, "GO", GoColour, SelectorLooks);
        break;
    }
}
