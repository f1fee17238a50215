/*
 * Posts a puzzle as Gecode constraints and counts its solutions by depth-first search. The
 * constructor sets up variables, constraints and branching; the engine then explores clones made
 * through copy() and the copy constructor. The chosen order changes the shape of the search tree,
 * not the count.
 */
#include "gecode_search.h"

#include <gecode/int.hh>
#include <gecode/minimodel.hh>
#include <gecode/search.hh>

#include <memory>

namespace {

class FutoshikiSpace : public Gecode::Space
{
public:
    FutoshikiSpace(const TextPuzzle& puzzle, GecodeOrder order)
        : cells(*this, puzzle.size * puzzle.size, 1, puzzle.size)
    {
        using namespace Gecode;
        const int n = puzzle.size;
        Matrix<IntVarArray> grid(cells, n, n); // grid(column, row), both from 0
        for (int i = 0; i < n; ++i) {
            distinct(*this, grid.row(i), IPL_DOM);
            distinct(*this, grid.col(i), IPL_DOM);
        }
        // The sign characters of the block format and the relation each stands for.
        struct SignConstraint
        {
            char symbol;
            IntRelType relation;
        };
        // IRT_LE is Gecode's strict less-than (IRT_LQ admits equality), so '<' makes the left cell
        // smaller than its right neighbour.
        const SignConstraint horizontal[] = {{'<', IRT_LE}, {'>', IRT_GR}};
        const SignConstraint vertical[] = {{'^', IRT_LE}, {'v', IRT_GR}};
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                const auto row = static_cast<std::size_t>(r);
                const auto col = static_cast<std::size_t>(c);
                const char given = puzzle.givens[row][col];
                // '0' posts nothing; '7' gives '7' - '0' = 7 and fixes the cell to 7.
                if (given > '0')
                    rel(*this, grid(c, r), IRT_EQ, given - '0');
                for (const SignConstraint& sign : horizontal)
                    if (c + 1 < n && puzzle.rightSigns[row][col] == sign.symbol)
                        rel(*this, grid(c, r), sign.relation, grid(c + 1, r));
                // The bound on r is tested first, so the last row looks up no sign or cell below
                // it.
                for (const SignConstraint& sign : vertical)
                    if (r + 1 < n && puzzle.belowSigns[row][col] == sign.symbol)
                        rel(*this, grid(c, r), sign.relation, grid(c, r + 1));
            }
        if (order == GecodeOrder::FirstFail)
            branch(*this, cells, INT_VAR_SIZE_MIN(), INT_VAL_MIN());
        else
            branch(*this, cells, INT_VAR_NONE(), INT_VAL_MIN());
    }

    FutoshikiSpace(FutoshikiSpace& other) : Gecode::Space(other)
    {
        // Ties the clone's array to the clone's own variables; every member variable array needs
        // this.
        cells.update(*this, other.cells);
    }

    Gecode::Space* copy() override { return new FutoshikiSpace(*this); }

private:
    Gecode::IntVarArray cells; // row by row
};

} // namespace

long gecodeSolutionCount(const TextPuzzle& puzzle, GecodeOrder order)
{
    auto root = std::make_unique<FutoshikiSpace>(puzzle, order);
    Gecode::DFS<FutoshikiSpace> engine(root.get());
    long solutions = 0;
    // The caller owns each space from next(), freed here before the following call; null means the
    // search is exhausted.
    while (std::unique_ptr<FutoshikiSpace> solution {engine.next()})
        ++solutions;
    return solutions;
}
