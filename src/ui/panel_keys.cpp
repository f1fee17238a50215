#include "ui/panel_keys.h"

#include "ui/main_window.h"
#include "ui/panel_layout.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

const std::vector<PanelKey>& panelKeys()
{
    // Alt with a letter or a size, and F2..F4 for the modes: no key of the board's and no
    // mnemonic of the menu bar (Alt+F, Alt+E, Alt+H).
    static const std::vector<PanelKey> keys = {
            {&MainWindow::sizeButtons, 0, "size 4 x 4", "Alt+4"},
            {&MainWindow::sizeButtons, 1, "size 5 x 5", "Alt+5"},
            {&MainWindow::sizeButtons, 2, "size 6 x 6", "Alt+6"},
            {&MainWindow::sizeButtons, 3, "size 7 x 7", "Alt+7"},
            {&MainWindow::sizeButtons, 4, "size 8 x 8", "Alt+8"},
            {&MainWindow::sizeButtons, 5, "size 9 x 9", "Alt+9"},
            {&MainWindow::modeButtons, 0, "mode new", "F2"},
            {&MainWindow::modeButtons, 1, "mode play", "F3"},
            {&MainWindow::modeButtons, 2, "mode comp", "F4"},
            {&MainWindow::optionButtons, ShowOptionsButton, "show options", "Alt+O"},
            {&MainWindow::optionButtons, RecalcButton, "recalc. options.", "Alt+A"},
            {&MainWindow::optionButtons, HintButton, "hint", "Alt+I"},
            {&MainWindow::backupButtons, 0, "backtracking save", "Alt+K"},
            {&MainWindow::backupButtons, 1, "backtracking reload", "Alt+B"},
            {&MainWindow::clearButton, 0, "clear", "Alt+X"},
            {&MainWindow::goButton, 0, "GO", "Alt+G"},
            {&MainWindow::menuButtons, 0, "load", "Alt+L"},
            {&MainWindow::menuButtons, 1, "save", "Alt+S"},
            {&MainWindow::menuButtons, 2, "help (the rules on the web)", "Alt+W"},
            {&MainWindow::menuButtons, 3, "print", "Alt+P"},
    };
    return keys;
}

void MainWindow::createPanelKeys()
{
    for (const PanelKey& key : panelKeys()) {
        ButtonArray* array = this->*key.array;
        const QKeySequence sequence(key.key);
        array->setButtonToolTip(key.index, sequence.toString(QKeySequence::NativeText));
        array->setButtonName(key.index, key.button);
        auto* action = new QAction(QString(key.button), this);
        action->setObjectName(QString("key: ") + key.button);
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, array, &key] {
            // A running GO takes no other input but its stop, as with the mouse.
            if (!searching() || array == clearButton)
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
                if (!menuBar->actions().isEmpty())
                    menuBar->setActiveAction(menuBar->actions().first());
            },
            Qt::QueuedConnection);
    addAction(menus);
}
