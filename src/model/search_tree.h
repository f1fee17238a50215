#pragma once
// A depth-first walk over the assignments of a search network, with propagation at every node,
// stopped and resumed at will: the tree state is a plain value. In the written order the leaves
// come as the row-by-row search meets them; first-fail branches on the cell with the fewest
// numbers left for its weight (branch) and meets the same leaves in another order, usually
// through far fewer nodes.

#include "model/propagation.h"
#include "model/search_network.h"

#include <array>
#include <cstdint>
#include <vector>

enum class BranchOrder : std::uint8_t { Written, FirstFail };

class SearchTree
{
public:
    enum class Step : std::uint8_t { Leaf, Exhausted, Unfinished };

    SearchTree(const SearchNetwork& net, BranchOrder order);

    // Walks on until the next leaf, the end, or `work` reaching `limit` (a step tries one number
    // in one cell). After a leaf, the next call goes on past it; in the written order without
    // another number in the last cell, as the row-by-row search does.
    Step next(const SearchNetwork& net, std::uint64_t& work, std::uint64_t limit);

    // The numbers of every cell at the last leaf.
    const NumberSet* leaf() const { return frames_.data() + leafDepth_ * cells_; }
    double progress() const; // rough share of the tree behind, 0..1

private:
    // One branching cell on the path from the root and the numbers left to try there.
    struct BranchPoint
    {
        std::uint8_t cell = 0;
        std::uint8_t open = 0; // cells without their number yet, this one included
        NumberSet values = 0;  // the numbers the cell could take when the walk got here
        NumberSet untried = 0;
    };
    enum class Phase : std::uint8_t { Start, Walking, AtLeaf, Done };

    NumberSet* frame(std::size_t depth) { return frames_.data() + depth * cells_; }
    static PropagationStrength strengthBelow(int openCells);
    bool branch(std::size_t depth, int from);

    std::size_t cells_;
    BranchOrder order_;
    Phase phase_ = Phase::Start;
    bool skipLastCell_; // the written order's quirk after a leaf, see next()
    std::vector<BranchPoint> levels_;
    std::vector<NumberSet> frames_; // frame d: the numbers of every cell on entering level d
    std::size_t leafDepth_ = 0;
    // First-fail's weight of each cell: its signs, and the numbers tried in it that failed.
    std::array<std::uint32_t, MaxSearchCells> weight_ {};
};
