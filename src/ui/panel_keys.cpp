#include "ui/panel_keys.h"

#include "controls/button_array.h"
#include "ui/main_window.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

namespace {

// Alt with a letter or a size, and F2..F4 for the modes: no key of the board's and no mnemonic
// of the menu bar (Alt+F, Alt+E, Alt+H).
constexpr PanelKey Keys[] = {
            {Panel::Size, 0, "size 4 x 4", "Alt+4"},
            {Panel::Size, 1, "size 5 x 5", "Alt+5"},
            {Panel::Size, 2, "size 6 x 6", "Alt+6"},
            {Panel::Size, 3, "size 7 x 7", "Alt+7"},
            {Panel::Size, 4, "size 8 x 8", "Alt+8"},
            {Panel::Size, 5, "size 9 x 9", "Alt+9"},
            {Panel::Mode, 0, "mode new", "F2"},
            {Panel::Mode, 1, "mode play", "F3"},
            {Panel::Mode, 2, "mode comp", "F4"},
            {Panel::Options, ShowOptionsButton, "show options", "Alt+O"},
            {Panel::Options, RecalcButton, "recalc. options.", "Alt+A"},
            {Panel::Options, HintButton, "hint", "Alt+I"},
            {Panel::Backup, 0, "backtracking save", "Alt+K"},
            {Panel::Backup, 1, "backtracking reload", "Alt+B"},
            {Panel::Clear, 0, "clear", "Alt+X"},
            {Panel::Go, 0, "GO", "Alt+G"},
            {Panel::Menu, 0, "load", "Alt+L"},
            {Panel::Menu, 1, "save", "Alt+S"},
            {Panel::Menu, 2, "help (the rules on the web)", "Alt+W"},
            {Panel::Menu, 3, "print", "Alt+P"},
};

} // namespace

std::span<const PanelKey> panelKeys() { return Keys; }

void MainWindow::createPanelKeys()
{
    for (const PanelKey& key : panelKeys()) {
        ButtonArray* array = panel(key.panel);
        const QKeySequence sequence(key.key);
        array->setButtonToolTip(key.index, sequence.toString(QKeySequence::NativeText));
        array->setButtonName(key.index, key.button);
        auto* action = new QAction(QString(key.button), this);
        action->setObjectName(QString("key: ") + key.button);
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, array, &key] {
            // A running GO takes no other input but its stop, as with the mouse.
            if (!searching() || key.panel == Panel::Clear)
                array->click(key.index);
        });
        addAction(action);
    }
    auto* menus = new QAction("menu bar", this);
    menus->setObjectName("key: menu bar");
    menus->setShortcut(QKeySequence(Qt::Key_F10));
    menus->setShortcutContext(Qt::WindowShortcut);
    // Once the key is through: a menu opened while it is delivered closes on its release.
    connect(
            menus, &QAction::triggered, this,
            [this] {
                if (!menuBar_->actions().isEmpty())
                    menuBar_->setActiveAction(menuBar_->actions().first());
            },
            Qt::QueuedConnection);
    addAction(menus);
}
