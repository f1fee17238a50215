#include "ui/help_texts.h"

#include "kelvaro_version.h"
#include "ui/panel_keys.h"
#include "base/web_addresses.h"

#include <QKeySequence>

// The neighbouring literals join into one string with nothing between them, so a piece that breaks
// off inside a sentence must end with a space. The shortcuts and limits named here, such as Ctrl+N
// or the ten saved states, are plain words and have to be edited by hand when the behaviour
// changes.
QString howToPlayText()
{
    return "<p><b>Get a puzzle</b>: File, New puzzle (Ctrl+N) makes one of the size and level "
           "you choose; File, Open takes a puzzle file or a text, and a file of many puzzles "
           "opens a list to choose from. Or enter one from a newspaper in mode <b>new</b>. "
           "Your game is kept when you quit and comes back at the next start.</p>"
           "<p>Fill the grid so that every row and every column holds each number from 1 to the "
           "size once, and every sign between two cells holds: the point of a sign faces the "
           "smaller number.</p>"
           "<p><b>new</b>: pick the size, press <i>show options</i> and click an option of a "
           "cell, or type a digit at the amber cursor, to enter a given number. Click the red "
           "places between two cells to cycle the sign: none, less, greater.</p>"
           "<p><b>play</b>: a left click on an option places it, a right click deletes it. "
           "<i>hint</i> or Enter marks the next deduction, lime for the set found and red for "
           "the options to remove; press it again to remove them, or Escape to drop it. "
           "Edit, Explain next step (Ctrl+E) teaches: the first press says where to look, the "
           "second marks the step (its causes lime, what goes red) and says it whole, the third "
           "makes it. Edit, Check (Ctrl+K) marks in red every number that differs from the "
           "solution; Check as you go marks a mistake as you make it. "
           "<i>save</i> and <i>reload</i> under <i>backtracking</i> keep up to ten states to "
           "return to when a guess fails. Edit, Undo takes back any change of the grid, and a "
           "new puzzle or a file opened, bringing the old game back. The caption shows the "
           "time played; File, Records lists your solves.</p>"
           "<p><b>comp</b>: every press of <i>GO</i> shows the next solution; Escape or "
           "<i>clear</i> stops a long search, <i>clear</i> ends computer solving.</p>";
}

namespace {

// The buttons' keys, from the table that makes them.
QString panelKeyRows()
{
    QString rows;
    // Keys added to the table appear in the help without a change here. Both values go into one
    // arg call, which fills the places in a single pass, so a percent sign in a key or button name
    // is not mistaken for a place. NativeText writes the keys the way the platform shows them.
    for (const PanelKey& key : panelKeys())
        rows += QString("<tr><td>%1</td><td>%2</td></tr>")
                        .arg(QKeySequence(key.key).toString(QKeySequence::NativeText),
                             QString(key.button).toHtmlEscaped());
    return rows;
}

} // namespace

// Only the panel buttons' rows follow a table; the keys listed here are fixed text and must be
// kept in step with the shortcuts by hand.
QString keysText()
{
    // The sum starts with a QString because two plain literals cannot be added with a plus sign;
    // the rows between the plus signs are joined by the compiler first.
    return QString("<table>")
            + "<tr><td>Arrows, Space, Backspace</td><td>move the cursor</td></tr>"
              "<tr><td>1 to 9</td><td>enter a number at the cursor</td></tr>"
              "<tr><td>Delete</td><td>remove the number at the cursor</td></tr>"
              "<tr><td>Enter</td><td>hint (mode play)</td></tr>"
              "<tr><td>Escape</td><td>drop a hint; stop a search</td></tr>"
              "<tr><td>Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y</td><td>undo, redo</td></tr>"
              "<tr><td>Ctrl+C, Ctrl+V</td><td>copy, paste the puzzle as text</td></tr>"
              "<tr><td>Ctrl+K</td><td>check the numbers against the solution</td></tr>"
              "<tr><td>Ctrl+E</td><td>explain the next step: where, then marked, then made"
              "</td></tr>"
              "<tr><td>Ctrl+N</td><td>new puzzle</td></tr>"
              "<tr><td>Ctrl+O, Ctrl+S, Ctrl+Shift+S</td><td>open, save, save as</td></tr>"
              "<tr><td>Page Down, Page Up</td><td>next, previous puzzle of a collection</td></tr>"
              "<tr><td>Ctrl+P, Ctrl+Q, F1</td><td>print, quit, how to play</td></tr>"
              "<tr><td>Alt+F, Alt+E, Alt+H, F10</td><td>open the menus</td></tr>"
            + panelKeyRows() + "</table>";
}

QString aboutText()
{
    // The length is passed along because a string_view need not end in a zero byte. Escaping keeps
    // characters such as an ampersand or an angle bracket in the inserted text from being read as
    // markup.
    const auto text = [](std::string_view view) {
        return QString::fromUtf8(view.data(), qsizetype(view.size())).toHtmlEscaped();
    };
    // Place %2 occurs twice, so the address becomes both the link's target and its visible text.
    // The licence is escaped first and only then gets break tags for its line ends; the other way
    // round the tags would be escaped as well and show up as text.
    return QString("<p><b>Kelvaro</b> %1</p>"
                   "<p>Enter, play and solve Futoshiki puzzles.</p>"
                   "<p><a href=\"%2\">%2</a></p>"
                   "<p>%3<br>%4</p>")
            .arg(text(KelvaroVersion), MakerPage, text(KelvaroCopyright),
                 text(KelvaroLicence).replace('\n', "<br>"));
}
