"""Reads the program's accessibility tree through AT-SPI and checks what a screen reader needs:
the board as a table of named cells, the panel's buttons with their states, the message line.
A button pressed through AT-SPI acts as a click. Exit 0 when all holds, 1 with the reason."""
import sys
import time

import pyatspi


def find_app():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "kelvaro":
                return app
        time.sleep(0.2)
    return None


def nodes(node):
    yield node
    if node.getRoleName() == "menu bar":
        return
    for i in range(node.childCount):
        yield from nodes(node.getChildAtIndex(i))


def named(app, role, name):
    for node in nodes(app):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def fail(reason):
    print("FAIL: " + reason)
    sys.exit(1)


app = find_app()
if app is None:
    fail("no application 'kelvaro' on the accessibility bus")

board = named(app, "table", "board")
if board is None:
    fail("no table 'board'")
cells = [board.getChildAtIndex(i) for i in range(board.childCount)]
names = [cell.name for cell in cells]
wanted = [row + str(col) for row in "ABCDE" for col in range(1, 6)]
if names != wanted:
    fail(f"cells {names}, wanted {wanted}")
if any(cell.getRoleName() != "table cell" or cell.description != "empty" for cell in cells):
    fail("every cell of the first start is an empty table cell")

states = {}
for node in nodes(app):
    if node.getRoleName() == "push button":
        state = node.getState()
        states[node.name] = (state.contains(pyatspi.STATE_PRESSED),
                             state.contains(pyatspi.STATE_SENSITIVE))
for button in ["load", "save", "help (the rules on the web)", "print", "show options",
               "recalc. options.", "hint", "backtracking save", "backtracking reload",
               "mode new", "mode play", "mode comp", "clear", "GO"] + \
              [f"size {n} x {n}" for n in range(4, 10)]:
    if button not in states:
        fail(f"no button '{button}'")
if states["size 5 x 5"] != (True, True) or states["mode new"] != (True, True):
    fail("size 5 x 5 and mode new are pressed")
if states["GO"][1] or states["backtracking save"][1]:
    fail("GO and the backups are disabled in mode new")
if named(app, "label", "welcome at the Kelvaro / solver") is None:
    fail("no message line with the welcome")

seven = named(app, "push button", "size 7 x 7").queryAction()
seven.doAction(0)
for _ in range(50):
    if board.childCount == 49:
        break
    time.sleep(0.1)
if board.childCount != 49 or board.getChildAtIndex(48).name != "G7":
    fail(f"pressing 'size 7 x 7' gives {board.childCount} cells")
# The message line tells the screen reader of its new text.
named(app, "push button", "mode comp").queryAction().doAction(0)
named(app, "push button", "load").queryAction().doAction(0)
for _ in range(50):
    if named(app, "label", "select NEW or PLAY mode") is not None:
        break
    time.sleep(0.1)
else:
    fail("the message line does not say \"select NEW or PLAY mode\" after load in mode comp")
print("accessibility tree: board, cells, buttons and message line as wanted")
