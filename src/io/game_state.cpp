/*
 * Turns a game and its undo history into a text of words and back. The writing functions and the
 * reading functions go through the same fields in the same order, so a change to one side needs
 * the same change on the other. Grids are stored as differences, each from a grid written earlier,
 * so the reader has to rebuild them in the written order, starting from a default Puzzle. Reading
 * goes through one Words object that remembers its first fault. The caller's game is replaced only
 * after the last word has been accepted.
 */
#include "io/game_state.h"

#include "model/game_invariants.h"
#include "model/undo.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <sstream>
#include <vector>

namespace {

constexpr std::string_view Header = "kelvaro-game";
constexpr int Version = 1;
// Bits 0 to MaxGameSize all set, the largest value a number set may have. With a MaxGameSize of 9
// this is (1 << 10) - 1 = 1023.
constexpr std::int64_t MaxNumberSet = (1 << (MaxGameSize + 1)) - 1;

// A puzzle grid: the size and number sets, then "cells COUNT" and for each cell that differs
// from `base` its index (col * 10 + row) and five fields.
void writeGrid(std::ostream& out, const Puzzle& base, const Puzzle& p)
{
    // The casts to int make small integers and enums go out as decimal digits; a std::uint8_t
    // would be written as a single raw character.
    out << "grid " << int(p.size) << ' ' << p.allNumbers;
    for (int i = 0; i <= MaxGameSize; ++i)
        out << ' ' << p.colFree[i] << ' ' << p.rowFree[i];
    // The changed cells are collected first because their count has to stand before them. Row 0
    // and column 0 are compared as well, so a difference there is kept too.
    std::vector<int> changed;
    for (int c = 0; c <= MaxGameSize; ++c)
        for (int r = 0; r <= MaxGameSize; ++r) {
            const Cell& a = base.cells[c][r];
            const Cell& b = p.cells[c][r];
            // These are the same five fields that are written below and read by readGrid. A field
            // added to Cell has to go into all three places, or a change in it alone would be
            // lost.
            if (a.number != b.number || a.origin != b.origin || a.options != b.options
                || a.rightSign != b.rightSign || a.belowSign != b.belowSign)
                changed.push_back(c * 10 + r);
        }
    out << " cells " << changed.size();
    for (const int index : changed) {
        // Index 37 is column 3, row 7. The split by ten works only while a row index has one
        // digit.
        const Cell& cell = p.cells[index / 10][index % 10];
        out << ' ' << index << ' ' << cell.number << ' ' << int(cell.origin) << ' ' << cell.options
            << ' ' << int(cell.rightSign) << ' ' << int(cell.belowSign);
    }
    out << '\n';
}

// Strings in double quotes; a quote, a backslash and any byte outside printable ASCII as \xHH.
void writeString(std::ostream& out, const std::string& text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out << '"';
    for (const char ch : text) {
        // Plain char may be signed; without the cast a byte such as 0xC3 could be negative and
        // index before the start of Hex.
        const auto byte = static_cast<unsigned char>(ch);
        // The bound is 0x21, not 0x20, so a space is escaped too: Words splits at blanks, and "my
        // game" has to stay one word, written as "my\x20game".
        if (byte < 0x21 || byte > 0x7E || ch == '"' || ch == '\\')
            out << "\\x" << Hex[byte >> 4] << Hex[byte & 15];
        else
            out << ch;
    }
    out << '"';
}

void writeOptionalString(std::ostream& out, const std::optional<std::string>& text)
{
    // A written string starts with a quote, so a bare dash cannot be mistaken for one, and a
    // missing name stays distinct from an empty one.
    if (text)
        writeString(out, *text);
    else
        out << '-';
}

// One game without its history; its grids relative to `base`.
void writeGame(std::ostream& out, const Puzzle& base, const Game& g)
{
    out << "mode " << int(g.play.mode) << " options " << int(g.play.showOptions) << ' '
        << int(g.play.optionsOk) << " cursor " << int(g.play.cursorCol) << ' '
        << int(g.play.cursorRow) << " hints " << int(g.hints.count) << "\nname ";
    writeOptionalString(out, g.name);
    out << "\nfile ";
    writeString(out, g.source.file);
    out << ' ';
    writeString(out, g.source.savePath);
    out << " collection " << g.source.collectionIndex << ' ' << g.source.collectionSize
        << "\nclock " << g.clock.playedMs << ' ' << int(g.clock.stopped) << '\n';
    writeGrid(out, base, g.puzzle);
    out << "saved " << int(g.source.asSaved.has_value()) << '\n';
    // The saved grid is written relative to the game's own puzzle, not to `base`, so readGame must
    // have read the puzzle before it.
    if (g.source.asSaved)
        writeGrid(out, g.puzzle, *g.source.asSaved);
    out << "backups " << int(g.backups.level);
    // Backups count from 1: level 0 writes none, level 2 writes states 1 and 2. Entry 0 is not
    // written.
    for (int i = 1; i <= g.backups.level; ++i) {
        const BackupState& state = g.backups.states[i];
        out << "\n " << state.firstMove;
        for (const std::uint16_t cell : state.cells)
            out << ' ' << cell;
    }
    out << '\n';
}

// The words of a kept game, read one at a time; the first fault is kept and ends the reading.
class Words
{
public:
    explicit Words(std::string_view text) : text_(text) { }

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    std::string_view next()
    {
        // After a fault nothing more is consumed, so callers can go on asking for words without
        // testing each one.
        if (failed())
            return {};
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isBlank(text_[pos_]))
            ++pos_;
        // Counted before the test for the end, so a text that stops after 12 words is reported at
        // word 13.
        ++count_;
        if (start == pos_)
            fail("the text ends early");
        return text_.substr(start, pos_ - start);
    }

    void expect(std::string_view word)
    {
        if (next() != word)
            fail("\"" + std::string(word) + "\" expected");
    }

    // On a fault the result is `low`, so what comes back is within the range in either case and
    // may be used as an index before the fault is looked at.
    std::int64_t number(std::int64_t low, std::int64_t high)
    {
        const std::string_view word = next();
        std::int64_t value = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (failed())
            return low;
        // The test of `end` refuses trailing characters, as in "12x", and `ec` refuses words that
        // hold no number or one too large for 64 bits.
        if (ec != std::errc() || end != word.data() + word.size() || value < low || value > high) {
            fail("a number from " + std::to_string(low) + " to " + std::to_string(high)
                 + " expected");
            return low;
        }
        return value;
    }

    template<class T>
    T as(std::int64_t low, std::int64_t high)
    {
        // The cast does not check anything itself: the range the caller passes has to fit T.
        return static_cast<T>(number(low, high));
    }

    std::string string()
    {
        const std::string_view word = next();
        if (failed())
            return {};
        // Each byte of a text takes at most four characters: a name no file has is refused
        // before it is unpacked.
        if (word.size() > 2 + 4 * std::max(MaxNameBytes, MaxPathBytes)) {
            fail("a text longer than any name");
            return {};
        }
        // The length test comes first because a single quote character would pass as both the
        // front and the back, and an empty word has neither.
        if (word.size() < 2 || word.front() != '"' || word.back() != '"') {
            fail("a quoted text expected");
            return {};
        }
        std::string text;
        // Runs from just after the opening quote to just before the closing one.
        for (std::size_t i = 1; i + 1 < word.size(); ++i) {
            if (word[i] != '\\') {
                text += word[i];
                continue;
            }
            unsigned value = 0;
            // Both hex digits must be consumed. In the word "\x4" the second digit's place holds
            // the closing quote, so from_chars stops one character short and the escape is
            // refused.
            if (i + 3 >= word.size() || word[i + 1] != 'x'
                || std::from_chars(word.data() + i + 2, word.data() + i + 4, value, 16).ptr
                        != word.data() + i + 4) {
                fail("a broken escape");
                return {};
            }
            text += static_cast<char>(value);
            // Together with the loop's own step this passes the four characters of the escape:
            // \x41 adds one byte, 'A'.
            i += 3;
        }
        return text;
    }

    std::optional<std::string> optionalString()
    {
        // Looking ahead without consuming leaves the whole word to string() when a name is there.
        if (peek() == "-") {
            next();
            return std::nullopt;
        }
        return string();
    }

    // Nothing but blanks after the last word.
    void expectEnd()
    {
        if (!failed() && !peek().empty())
            fail("text after the end");
    }

    void fail(const std::string& why)
    {
        // Later faults usually follow from the first, so only the first message is kept. The
        // number is that of the word read last, counting from 1.
        if (!failed())
            error_ = "word " + std::to_string(count_) + ": " + why;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

    std::string_view peek() const
    {
        std::size_t at = pos_;
        while (at < text_.size() && isBlank(text_[at]))
            ++at;
        // At the end of the text `at` equals the size, for which substr gives an empty view;
        // expectEnd relies on that.
        return text_.substr(at, std::min<std::size_t>(1, text_.size() - at));
    }

    // Not a copy: the text has to outlive this object and the views that next() returns.
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
    std::string error_;
};

Puzzle readGrid(Words& in, const Puzzle& base)
{
    // Starting from a copy gives each cell that is not listed its value from `base`, which
    // therefore has to equal the grid the writer compared with.
    Puzzle p = base;
    in.expect("grid");
    p.size = in.as<std::uint8_t>(MinGameSize, MaxGameSize);
    p.allNumbers = in.as<NumberSet>(0, MaxNumberSet);
    for (int i = 0; i <= MaxGameSize; ++i) {
        p.colFree[i] = in.as<NumberSet>(0, MaxNumberSet);
        p.rowFree[i] = in.as<NumberSet>(0, MaxNumberSet);
    }
    in.expect("cells");
    const auto count = in.number(0, 100);
    for (std::int64_t k = 0; k < count && !in.failed(); ++k) {
        // After a fault inside the loop the index is 0, so the rest of the round writes to
        // cells[0][0] of a grid that readGameState then throws away.
        const auto index = in.number(0, 99);
        Cell& cell = p.cells[index / 10][index % 10];
        cell.number = in.as<NumberSet>(0, MaxNumberSet);
        // The range is checked on the plain number before it becomes an enum, so no value outside
        // 0 to 2 reaches the field.
        cell.origin = in.as<Origin>(0, 2);
        cell.options = in.as<NumberSet>(0, MaxNumberSet);
        cell.rightSign = in.as<Sign>(0, 2);
        cell.belowSign = in.as<Sign>(0, 2);
    }
    return p;
}

Game readGame(Words& in, const Puzzle& base)
{
    Game g;
    in.expect("mode");
    g.play.mode = in.as<GameMode>(0, 2);
    in.expect("options");
    g.play.showOptions = in.number(0, 1) != 0;
    g.play.optionsOk = in.number(0, 1) != 0;
    in.expect("cursor");
    g.play.cursorCol = in.as<std::uint8_t>(0, MaxGameSize);
    g.play.cursorRow = in.as<std::uint8_t>(0, MaxGameSize);
    in.expect("hints");
    g.hints.count = in.as<std::uint8_t>(0, 255);
    in.expect("name");
    g.name = in.optionalString();
    in.expect("file");
    g.source.file = in.string();
    g.source.savePath = in.string();
    in.expect("collection");
    g.source.collectionIndex = in.as<int>(0, 1 << 20);
    g.source.collectionSize = in.as<int>(0, 1 << 20);
    in.expect("clock");
    g.clock.playedMs = in.number(0, MaxPlayedMs);
    g.clock.stopped = in.number(0, 1) != 0;
    g.puzzle = readGrid(in, base);
    in.expect("saved");
    if (in.number(0, 1) != 0)
        g.source.asSaved = readGrid(in, g.puzzle);
    in.expect("backups");
    // The level is bounded before the loop below uses it to index the states.
    g.backups.level = in.as<std::uint8_t>(0, MaxBackups);
    for (int i = 1; i <= g.backups.level; ++i) {
        BackupState& state = g.backups.states[i];
        state.firstMove = in.as<std::uint16_t>(0, 0xFFFF);
        for (std::uint16_t& cell : state.cells)
            cell = in.as<std::uint16_t>(0, 0xFFFF);
    }
    // Each value has been checked alone by now; this looks at the game as a whole. It also runs
    // after an earlier fault, whose message then stays.
    if (const std::string fault = unsoundGame(g); !fault.empty())
        in.fail("a game the program never makes: " + fault);
    return g;
}

} // namespace

namespace {

// The game and the steps [first, last) of its history, `done` of them done.
std::string writeWithSteps(const Game& g, std::size_t first, std::size_t last, std::size_t done)
{
    std::ostringstream out;
    out << Header << ' ' << Version << '\n';
    // The first grid has no predecessor, so it is written against a default Puzzle; readGameState
    // starts from the same one.
    writeGame(out, Puzzle {}, g);
    const std::vector<UndoStep>& steps = g.history.steps();
    // `done` counts from `first`, not from the start of the full history.
    out << "history " << last - first << ' ' << done << '\n';
    // Each grid relative to the one written before it: a step's grids differ in a cell or two.
    const Puzzle* previous = &g.puzzle;
    for (std::size_t k = first; k < last; ++k) {
        const UndoStep& step = steps[k];
        out << "step " << (step.replacedGame() ? "game" : "grid") << ' ' << int(step.mode) << ' ';
        writeString(out, step.what);
        out << '\n';
        if (step.replacedGame()) {
            writeGame(out, *previous, *step.gameBefore);
            writeGame(out, step.gameBefore->puzzle, *step.gameAfter);
            // The next step continues from the grid after this one, just as `last` moves on in
            // readGameState.
            previous = &step.gameAfter->puzzle;
        } else {
            writeGrid(out, *previous, step.before);
            writeGrid(out, step.before, step.after);
            previous = &step.after;
        }
    }
    out << "end\n";
    return out.str();
}

} // namespace

std::string writeGameState(const Game& g, std::size_t limit)
{
    const std::size_t done = g.history.doneCount();
    std::size_t first = 0;
    std::size_t last = g.history.steps().size();
    for (;;) {
        // The whole text is built again each round, since the size of the steps is known only once
        // written. With 100 done steps `first` goes to 25, then 43, and so on.
        std::string text = writeWithSteps(g, first, last, done - first);
        if (text.size() <= limit || first == last)
            return text;
        // A quarter at a time: the done steps from the oldest, then the redo steps from the
        // newest, so that what is left is still one unbroken history around the game.
        if (first < done)
            first = std::min(done, first + std::max<std::size_t>(1, (done - first) / 4));
        else
            last -= std::max<std::size_t>(1, (last - first) / 4);
    }
}

bool readGameState(std::string_view text, Game& g, std::string& error)
{
    Words in(text);
    in.expect(Header);
    // A range of one value: a text with another version number is refused here.
    in.number(Version, Version);
    Game read = readGame(in, Puzzle {});
    in.expect("history");
    const auto count = in.as<std::size_t>(0, UndoHistory::MaxSteps);
    const auto done = in.as<std::size_t>(0, UndoHistory::MaxSteps);
    if (done > count)
        in.fail("more steps done than kept");
    std::vector<UndoStep> steps;
    // The grid that the next step's first grid is a difference from.
    Puzzle last = read.puzzle;
    for (std::size_t k = 0; k < count && !in.failed(); ++k) {
        in.expect("step");
        const std::string_view kind = in.next();
        UndoStep step;
        step.mode = in.as<GameMode>(0, 2);
        step.what = in.string();
        // string() bounds the escaped word by the larger of the name and path limits, so the
        // unpacked text is measured against the name limit here.
        if (step.what.size() > MaxNameBytes)
            in.fail("a text longer than any name");
        if (kind == "game") {
            auto before = std::make_shared<Game>(readGame(in, last));
            // Based on the puzzle of the game before, as the writer did it; reading the two in the
            // other order would give wrong grids.
            auto after = std::make_shared<Game>(readGame(in, before->puzzle));
            last = after->puzzle;
            step.gameBefore = std::move(before);
            step.gameAfter = std::move(after);
        } else if (kind == "grid") {
            step.before = readGrid(in, last);
            step.after = readGrid(in, step.before);
            last = step.after;
            // Mode comp keeps no history.
            if (step.mode == GameMode::Comp)
                in.fail("a change of the grid kept in mode comp");
            for (const Puzzle* grid : {&step.before, &step.after})
                if (const std::string fault = unsoundPuzzle(*grid); !fault.empty())
                    in.fail("a grid the program never makes: " + fault);
        } else {
            in.fail("\"game\" or \"grid\" expected");
        }
        steps.push_back(std::move(step));
    }
    in.expect("end");
    in.expectEnd();
    // The one place where a fault is acted on; whatever was read up to then sits in locals and is
    // dropped.
    if (in.failed()) {
        error = in.error();
        return false;
    }
    read.history.assign(std::move(steps), done);
    g = std::move(read);
    return true;
}
