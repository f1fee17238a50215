// The hint pass on real puzzles with one solution: pressing "hint" again and again never takes
// the solution's number from a cell, and on puzzles within the rules' reach it leaves every
// cell with one option.

#include "hint_test_board.h"

#include "model/hint_pass.h"
#include "model/numbers.h"
#include "model/game.h"
#include "puzzle_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An independent search, so that the solution does not come from the code under test: each
// cell's possible numbers narrowed by the lines and the signs, the smallest choice tried first,
// stopping at the second solution.
class Search
{
public:
    explicit Search(const TextPuzzle& p) : n_(p.size)
    {
        Domains start;
        for (int r = 1; r <= n_; ++r)
            for (int c = 1; c <= n_; ++c) {
                const int given = p.givens[r - 1][c - 1] - '0';
                start.at[c][r] = given ? 1u << given : ((1u << (n_ + 1)) - 2);
                if (c < n_ && p.rightSigns[r - 1][c - 1] != '.')
                    addSign(c, r, c + 1, r, p.rightSigns[r - 1][c - 1] == '<');
                if (r < n_ && p.belowSigns[r - 1][c - 1] != '.')
                    addSign(c, r, c, r + 1, p.belowSigns[r - 1][c - 1] == '^');
            }
        run(start);
    }

    int solutions() const { return solutions_; }
    int at(int col, int row) const { return solution_[col][row]; }

private:
    struct Domains
    {
        unsigned at[10][10] = {};
    };
    struct SignPair
    {
        int sc, sr, lc, lr; // the smaller cell and the larger one
    };

    void addSign(int c, int r, int c2, int r2, bool firstSmaller)
    {
        signs_.push_back(firstSmaller ? SignPair {c, r, c2, r2} : SignPair {c2, r2, c, r});
    }

    static int highest(unsigned m) { return 31 - __builtin_clz(m); }
    static int lowest(unsigned m) { return __builtin_ctz(m); }

    // Narrows `d` until nothing changes; false when some cell or number has no place left.
    bool narrow(Domains& d) const
    {
        for (bool changed = true; changed;) {
            changed = false;
            auto set = [&](unsigned& cell, unsigned value) {
                if (value != cell)
                    cell = value, changed = true;
                return value != 0;
            };
            for (int r = 1; r <= n_; ++r)
                for (int c = 1; c <= n_; ++c) {
                    const unsigned v = d.at[c][r];
                    if (__builtin_popcount(v) != 1)
                        continue;
                    for (int i = 1; i <= n_; ++i) {
                        if (i != c && !set(d.at[i][r], d.at[i][r] & ~v))
                            return false;
                        if (i != r && !set(d.at[c][i], d.at[c][i] & ~v))
                            return false;
                    }
                }
            // A number with one place left in a line goes there.
            for (int line = 1; line <= n_; ++line)
                for (int isRow = 0; isRow < 2; ++isRow)
                    for (int x = 1; x <= n_; ++x) {
                        unsigned* place = nullptr;
                        int places = 0;
                        for (int i = 1; i <= n_; ++i) {
                            unsigned& cell = isRow ? d.at[i][line] : d.at[line][i];
                            if (cell & (1u << x))
                                place = &cell, ++places;
                        }
                        if (places == 0)
                            return false;
                        if (places == 1)
                            set(*place, 1u << x);
                    }
            for (const SignPair& s : signs_) {
                unsigned& small = d.at[s.sc][s.sr];
                unsigned& large = d.at[s.lc][s.lr];
                const unsigned belowLargest = (1u << highest(large)) - 1;
                const unsigned aboveSmallest = ~((2u << lowest(small)) - 1);
                if (!set(small, small & belowLargest) || !set(large, large & aboveSmallest))
                    return false;
            }
        }
        return true;
    }

    void run(Domains d)
    {
        if (!narrow(d))
            return;
        int bestC = 0, bestR = 0, bestCount = 99;
        for (int r = 1; r <= n_; ++r)
            for (int c = 1; c <= n_; ++c) {
                const int count = __builtin_popcount(d.at[c][r]);
                if (count > 1 && count < bestCount)
                    bestC = c, bestR = r, bestCount = count;
            }
        if (bestC == 0) {
            if (++solutions_ == 1)
                for (int r = 1; r <= n_; ++r)
                    for (int c = 1; c <= n_; ++c)
                        solution_[c][r] = highest(d.at[c][r]);
            return;
        }
        const unsigned choices = d.at[bestC][bestR];
        for (int x = 1; x <= n_ && solutions_ < 2; ++x)
            if (choices & (1u << x)) {
                d.at[bestC][bestR] = 1u << x;
                run(d);
            }
    }

    int n_;
    std::vector<SignPair> signs_;
    int solution_[10][10] = {};
    int solutions_ = 0;
};

struct Outcome
{
    bool sound = true;          // every cell kept its solution's number, no check failed
    bool oneOptionEach = false; // every empty cell ended with one option
    std::string last;           // the message line at the end
};

// Presses "hint" until the pass has nothing more to say, checking the grid after every press.
Outcome pressHintUntilNoHints(const TextPuzzle& puzzle, const Search& truth)
{
    Game g;
    enterPuzzle(g, puzzle);
    g.play.mode = GameMode::Play;
    g.play.showOptions = true;
    Outcome outcome;
    for (int press = 1; press <= 5000 && g.changes.message != "no hints"; ++press) {
        hintButtonDown(g);
        for (int r = 1; r <= g.puzzle.size; ++r)
            for (int c = 1; c <= g.puzzle.size; ++c) {
                const Cell& cell = g.puzzle.cells[c][r];
                const NumberSet wanted = numberBit(truth.at(c, r));
                if (cell.isEmpty() ? (cell.options & wanted) == 0 : cell.number != wanted) {
                    ADD_FAILURE() << puzzle.name << ": press " << press << " ("
                                  << g.changes.message.value_or("") << ") took " << truth.at(c, r)
                                  << " from " << cellName(c, r);
                    outcome.sound = false;
                }
            }
        if (!g.play.optionsOk) {
            ADD_FAILURE() << puzzle.name << ": press " << press << ": "
                          << g.changes.message.value_or("");
            outcome.sound = false;
        }
        if (!outcome.sound)
            return outcome;
    }
    outcome.last = g.changes.message.value_or("");
    outcome.oneOptionEach = true;
    for (int r = 1; r <= g.puzzle.size; ++r)
        for (int c = 1; c <= g.puzzle.size; ++c)
            if (g.puzzle.cells[c][r].isEmpty()
                && countNumbers(g.puzzle, g.puzzle.cells[c][r].options) != 1)
                outcome.oneOptionEach = false;
    return outcome;
}

// Of the university set (16 puzzles of each size 4..8, then 20 of size 9), the rules take the
// first eight of each smaller size and every 9 x 9 all the way; the others need more than one
// cell or one line at a time.
bool withinReachOfTheRules(int number) { return number > 80 || (number - 1) % 16 < 8; }

TEST(HintSoundness, UniversitySet)
{
    const auto puzzles = loadPuzzles("usp.txt");
    ASSERT_EQ(puzzles.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        const TextPuzzle& puzzle = puzzles[static_cast<std::size_t>(i)];
        SCOPED_TRACE(puzzle.name);
        const Search truth(puzzle);
        ASSERT_EQ(truth.solutions(), 1);
        const Outcome outcome = pressHintUntilNoHints(puzzle, truth);
        if (!outcome.sound)
            continue;
        EXPECT_EQ(outcome.last, "no hints");
        EXPECT_EQ(outcome.oneOptionEach, withinReachOfTheRules(i + 1));
    }
}

TEST(HintSoundness, OtherSetsPuzzlesWithOneSolution)
{
    int tried = 0;
    for (const char* file : {"hpc9.txt", "hcmus.txt", "josephw.txt"})
        for (const auto& puzzle : loadPuzzles(file)) {
            const Search truth(puzzle);
            if (truth.solutions() != 1)
                continue;
            SCOPED_TRACE(puzzle.name);
            ++tried;
            EXPECT_EQ(pressHintUntilNoHints(puzzle, truth).last, "no hints");
        }
    EXPECT_GT(tried, 10);
}

} // namespace
