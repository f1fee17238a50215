// Each technique on a small board made for it: the step it finds, and a near miss where it must
// stay silent.

#include "teacher/teacher.h"
#include "teacher/techniques.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The letter is the row and the digit the column, both turned zero-based: "B3" becomes at(2, 1),
// column first. One character each, so boards in these tests can't go past nine columns.
CellIndex cellAt(const Board& b, const std::string& name)
{
    return b.at(name[1] - '1', name[0] - 'A');
}

// Bit n stands for number n and bit 0 stays unused: "13" gives 2 | 8 = 10.
NumberSet setOf(const std::string& digits)
{
    NumberSet set = 0;
    for (char digit : digits)
        set |= static_cast<NumberSet>(1u << (digit - '0'));
    return set;
}

// An n x n board with every cell holding every number, but for `cells` ("A1=3" settles A1 to 3,
// "B2:12" leaves B2 the candidates 1 and 2) and the signs ("A1<A2").
Board board(int n, const std::string& cells, const std::string& signs = "")
{
    Board b;
    b.size = n;
    // Sets bits 1 to n and leaves bit 0 clear: for n = 4 it is 32 - 2 = 30, the numbers 1 to 4.
    b.allNumbers = static_cast<NumberSet>((2u << n) - 2);
    for (int i = 0; i < n * n; ++i)
        b.candidates[i] = b.allNumbers;
    // Words are split at whitespace, so an empty string yields none and every cell stays full.
    std::istringstream cellWords(cells);
    for (std::string word; cellWords >> word;) {
        const CellIndex cell = cellAt(b, word.substr(0, 2));
        b.candidates[cell] = setOf(word.substr(3));
        // "A1:3" leaves one candidate but an unsettled cell, which is what a naked single needs.
        // "B2=4" settles the cell yet leaves 4 in the cells of its lines, and the placed number
        // case relies on that.
        b.settled[cell] = word[2] == '=';
    }
    std::istringstream signWords(signs);
    for (std::string word; signWords >> word;) {
        const CellIndex first = cellAt(b, word.substr(0, 2));
        const CellIndex second = cellAt(b, word.substr(3, 2));
        // The smaller cell goes first in the pair, so "A2>A1" is stored as {A1, A2}, the same as
        // "A1<A2".
        b.addSign(word[2] == '<' ? SignPair {first, second} : SignPair {second, first});
    }
    return b;
}

std::string removals(const Board& b, const Step& step) { return removalsText(b, step.removals); }

struct Case
{
    const char* name;
    // A plain function pointer, so a technique listed in the table must take the board alone;
    // default arguments would not help.
    std::optional<Step> (*find)(const Board&);
    int size;
    const char* cells;
    const char* signs;
    const char* form;    // empty: the technique must find nothing
    // Compared as exact text, as is the sentence, so a change of wording or of the order of the
    // cells shows up as a failure here.
    const char* removed; // removalsText of the step
    const char* sentence;
};

// Near misses differ little from the cases they follow. In the X-wing, rows A and C keep 1 only in
// columns 1 and 3; in the miss, row C keeps it in columns 1 and 2, so the columns no longer match.
// The hill needs more than its signs: A2 > A3 > A4 alone gives at least 3, but A1, A3 and A4 share
// a row and must differ, so A2 is at least 4. With A2 > A1 and A2 > B2 the two smaller cells share
// no line, may both be 1, and nothing follows.
const Case Cases[] = {
        {"naked single", findSingle, 4, "A1:3", "", "naked single",
         "A2 loses 3, A3 loses 3, A4 loses 3, B1 loses 3, C1 loses 3, D1 loses 3",
         "A1 can only hold 3, so it is 3"},
        {"hidden single", findSingle, 4, "A2:12 A3:12 A4:124", "", "hidden single",
         "A1 loses 1, 2 and 4, B1 loses 3, C1 loses 3, D1 loses 3",
         "only A1 can hold 3 in row A, so A1 is 3"},
        {"placed number clears its lines", findSingle, 4, "B2=4", "", "placed number",
         "B1 loses 4, B3 loses 4, B4 loses 4, A2 loses 4, C2 loses 4, D2 loses 4",
         "B2 holds 4, so B1, B3, B4, A2, C2 and D2 lose 4"},
        {"no single", findSingle, 4, "A1:12 A2:12", "", "", "", ""},
        {"chain of signs bending into a column", findSignBound, 4, "", "A1<A2 A2<B2",
         "chain of signs", "A1 loses 3 and 4",
         "A1 < A2 < B2 and B2 is at most 4, so A1 is at most 2: A1 loses 3 and 4"},
        {"sign already kept", findSignBound, 4, "A1:12 A2:34", "A1<A2", "", "", ""},
        {"naked pair", findSubset, 4, "A1:12 A2:12", "", "naked pair",
         "A3 loses 1 and 2, A4 loses 1 and 2",
         "A1 and A2 hold only 1 and 2 in row A, so A3 loses 1 and 2, A4 loses 1 and 2"},
        {"hidden pair", findSubset, 6, "A3:1256 A4:1256 A5:1256 A6:1256", "", "hidden pair",
         "A1 loses 1, 2, 5 and 6, A2 loses 1, 2, 5 and 6",
         "only A1 and A2 can hold 3 and 4 in row A, so A1 loses 1, 2, 5 and 6, A2 loses 1, 2, 5 "
         "and 6"},
        {"no subset", findSubset, 4, "A1:12 A2:13", "", "", "", ""},
        {"hill in a row", findHillValley, 5, "", "A2>A1 A2>A3 A3>A4", "hill", "A2 loses 1, 2 and 3",
         "A2 is greater than A1, A3 and A4, all different in row A, so A2 is at least 4: it loses "
         "1, 2 and 3"},
        {"valley in a column", findHillValley, 4, "", "B1<A1 B1<C1", "valley", "B1 loses 3 and 4",
         "B1 is less than A1 and C1, all different in column 1, so B1 is at most 2: it loses 3 "
         "and 4"},
        {"chains in two lines may repeat a number", findHillValley, 4, "", "A2>A1 A2>B2", "", "",
         ""},
        {"X-wing", findFish, 4, "A2:234 A4:234 C2:234 C4:234", "", "X-wing",
         "B1 loses 1, D1 loses 1, B3 loses 1, D3 loses 1",
         "in rows A, C, 1 can only go in columns 1, 3, so B1 loses 1, D1 loses 1, B3 loses 1, D3 "
         "loses 1"},
        {"no X-wing", findFish, 4, "A2:234 A4:234 C3:234 C4:234", "", "", "", ""},
        {"two-valued cell whose one number fails", findChain, 4, "A1:12 A2:13 A3:13", "",
         "chain from a two-valued cell", "A1 loses 1",
         "if A1 is 1, then A2 is 3: A3 has no number left; so A1 loses 1"},
        {"no chain on a free board", findChain, 4, "", "", "", "", ""},
        {"trial", findTrial, 4, "A1:12 A2:13 A3:13", "", "trial", "A1 loses 1",
         "if A1 were 1, then A2 is 3: A3 has no number left; so A1 loses 1"},
        {"no trial where every number has a completion", findTrial, 4, "", "", "", "", ""},
};

// Adds nothing to the base; it gives the parameterised tests their name and their Case.
class TechniqueCase : public testing::TestWithParam<Case>
{ };

} // namespace

TEST_P(TechniqueCase, FindsItsStepOrNothing)
{
    const Case& c = GetParam();
    const Board b = board(c.size, c.cells, c.signs);
    const std::optional<Step> step = c.find(b);
    if (std::string(c.form).empty()) {
        // The streamed sentence is evaluated only when the check fails, which is when a step
        // exists, so an empty optional is not dereferenced.
        EXPECT_FALSE(step) << step->sentence;
        return;
    }
    // ASSERT leaves the test here if there is no step, as the lines below dereference it.
    ASSERT_TRUE(step);
    EXPECT_EQ(step->form, c.form);
    EXPECT_EQ(removals(b, *step), c.removed);
    EXPECT_EQ(step->sentence, c.sentence);
    EXPECT_TRUE(changes(b, *step));
}

INSTANTIATE_TEST_SUITE_P(Techniques, TechniqueCase, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& tested) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "X-wing" becomes "X_wing". Names must also be unique: two
                             // cases that differ only in punctuation or spaces would clash.
                             std::string name;
                             for (const char* p = tested.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// The simplest technique goes first: a board where a single and a pair both show gets the single.
TEST(Teacher, TriesTheSimplestTechniqueFirst)
{
    // A1 and A2 form a pair that would take 1 and 2 from A3 and A4, while B1 has only 3 left.
    const Board b = board(4, "A1:12 A2:12 B1:3");
    const std::optional<Step> step = nextStep(b);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::Single);
    EXPECT_EQ(step->form, "naked single");
}

// A path records the uses and the hardest technique, and ends solved.
TEST(Teacher, PathOfASmallPuzzle)
{
    // Each row lacks one cell: A4, B2 and C3 must be 4 and D4 must be 1, so singles are enough to
    // finish.
    Board b = board(4, "A1=1 A2=2 A3=3 B1=3 B3=1 B4=2 C1=2 C2=1 C4=3 D1=4 D2=3 D3=2");
    const Path path = solvePath(b);
    EXPECT_TRUE(path.solved);
    EXPECT_FALSE(path.contradiction);
    ASSERT_TRUE(path.hardest);
    EXPECT_EQ(*path.hardest, Technique::Single);
    // Every step has to be counted under exactly one technique, so the uses add up to the length
    // of the path.
    int total = 0;
    for (int uses : path.uses)
        total += uses;
    EXPECT_EQ(total, static_cast<int>(path.steps.size()));
}

// A settled board that breaks a sign shows its contradiction instead of a path.
TEST(Teacher, ContradictionStopsThePath)
{
    // The two numbers differ, so row A has no repeat and the sign, read as 2 < 1, is what fails.
    Board b = board(4, "A1=2 A2=1", "A1<A2");
    const Path path = solvePath(b);
    EXPECT_FALSE(path.solved);
    ASSERT_TRUE(path.contradiction);
    EXPECT_EQ(*path.contradiction, "A1 < A2 does not hold");
}
