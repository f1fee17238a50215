/*
 * Finds a puzzle grid in a grey picture and the homography that takes grid coordinates to picture
 * pixels. Ink is separated from paper, cell-like squares are picked from its contours, and the
 * largest cluster of neighbours is taken as the grid. A walk from cell to cell gives first columns
 * and rows; then placing, fitting and extending repeat to settle the homography and the size. The
 * steps share one vector of squares, whose col and row are rewritten in place, with -1 for a
 * square without a place. In grid coordinates a cell is one unit wide, with its centre at (col +
 * 0.5, row + 0.5).
 */
#include "picture/grid_finder.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// A square hole in the ink: the inside of a cell's border.
struct Square
{
    cv::Point2d centre;
    double side = 0;
    std::array<cv::Point2d, 4> corners;
    int col = -1; // its place in the grid once known
    int row = -1;
};

// Like squares differ in side by at most this factor; two neighbours' centres lie from
// NearestGap to FarthestGap sides apart (shared lines, or the wide sign gaps, diagonals too).
constexpr double SideFactor = 1.45;
constexpr double NearestGap = 0.9;
constexpr double FarthestGap = 2.3;
// Asked both of the cluster and of the cells placed at the end; a grid of size 4 may thus lack 6
// of its 16 cells.
constexpr int MinCells = 10;

cv::Mat inkOf(const cv::Mat& grey)
{
    cv::Mat smooth;
    cv::Mat ink;
    cv::GaussianBlur(grey, smooth, {3, 3}, 0);
    // The threshold needs an odd block size, which the | 1 ensures: a longer side of 1000 gives 20
    // | 1 = 21. Small pictures use 15.
    const int block = std::max(15, std::max(grey.cols, grey.rows) / 50 | 1);
    cv::adaptiveThreshold(smooth, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV,
                          block, 10);
    return ink;
}

// Gives a square for a contour that is nearly one, allowing for some tilt and perspective, and
// nothing for other shapes. The tests run from the cheap box check to the closer ones.
std::optional<Square> squareOf(const std::vector<cv::Point>& contour, double minSide,
                               double maxSide)
{
    const cv::Rect box = cv::boundingRect(contour);
    if (box.width < minSide || box.height < minSide || box.width > maxSide || box.height > maxSide)
        return std::nullopt;
    std::vector<cv::Point> poly;
    // Corners are simplified with a tolerance of 6% of the outline's length, so that rough or
    // slightly rounded borders still come down to four points.
    cv::approxPolyDP(contour, poly, 0.06 * cv::arcLength(contour, true), true);
    if (poly.size() != 4 || !cv::isContourConvex(poly))
        return std::nullopt;
    const double area = std::abs(cv::contourArea(contour));
    const double polyArea = std::abs(cv::contourArea(poly));
    // The outline must fill its four-cornered simplification to within 12%, which drops shapes
    // that only happen to simplify to four points.
    if (area <= 0 || std::abs(area - polyArea) > 0.12 * area)
        return std::nullopt;
    const cv::RotatedRect rect = cv::minAreaRect(poly);
    const double longer = std::max(rect.size.width, rect.size.height);
    const double shorter = std::min(rect.size.width, rect.size.height);
    // Sides of 40 and 52 pass (ratio 1.3), 40 and 56 do not (1.4). The area test drops
    // quadrilaterals that fill too little of their rectangle, such as strongly slanted ones.
    if (shorter <= 0 || longer > 1.35 * shorter || polyArea < 0.75 * longer * shorter)
        return std::nullopt;
    Square square;
    for (std::size_t i = 0; i < 4; ++i) {
        square.corners[i] = poly[i];
        square.centre += cv::Point2d(poly[i]) / 4.0;
    }
    // The root of the area gives one side length even when perspective makes the four sides
    // unequal.
    square.side = std::sqrt(polyArea);
    return square;
}

// The squares of the picture, each cell once: of a border's outer and inner outline, the
// inner one.
std::vector<Square> squaresOf(const cv::Mat& ink)
{
    std::vector<std::vector<cv::Point>> contours;
    // RETR_LIST gives outer outlines and holes alike, without nesting, so one border can show up
    // twice; the pass over the sorted squares below removes the doubles.
    cv::findContours(ink, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    const double side = std::max(ink.cols, ink.rows);
    std::vector<Square> all;
    for (const auto& contour : contours)
        if (const auto square = squareOf(contour, std::max(6.0, side / 300), 0.45 * side))
            all.push_back(*square);
    // Smallest first, so that a border's inner outline is already kept when its outer one comes
    // up.
    std::sort(all.begin(), all.end(),
              [](const Square& a, const Square& b) { return a.side < b.side; });
    std::vector<Square> kept;
    for (const Square& square : all) {
        // An outer outline of side 46 around a kept one of side 40 with the same centre is
        // dropped, as 40 > 25.3. A small square inside a cell, say 15 within 40, is below the 0.55
        // share and does not push the cell out.
        const bool outline = std::any_of(kept.begin(), kept.end(), [&](const Square& inner) {
            return inner.side > 0.55 * square.side
                    && cv::norm(inner.centre - square.centre) < 0.3 * square.side;
        });
        if (!outline)
            kept.push_back(square);
    }
    return kept;
}

// Distances are measured in the larger side, so the order of the two does not matter. Two squares
// of side 40 are neighbours when their centres lie between 36 and 92 apart.
bool neighbours(const Square& a, const Square& b)
{
    const double larger = std::max(a.side, b.side);
    const double distance = cv::norm(a.centre - b.centre);
    return larger < SideFactor * std::min(a.side, b.side) && distance > NearestGap * larger
            && distance < FarthestGap * larger;
}

// The largest group of squares linked as neighbours.
std::vector<Square> largestGroup(const std::vector<Square>& squares)
{
    std::vector<int> parent(squares.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Union-find: follows the parents to the group's representative and shortens the path on the
    // way, so that later look-ups are quick.
    const auto root = [&](int i) {
        while (parent[std::size_t(i)] != i)
            i = parent[std::size_t(i)] = parent[std::size_t(parent[std::size_t(i)])];
        return i;
    };
    for (std::size_t i = 0; i < squares.size(); ++i)
        for (std::size_t j = i + 1; j < squares.size(); ++j)
            if (neighbours(squares[i], squares[j]))
                parent[std::size_t(root(int(i)))] = root(int(j));
    std::vector<int> count(squares.size(), 0);
    for (std::size_t i = 0; i < squares.size(); ++i)
        ++count[std::size_t(root(int(i)))];
    const auto best = std::max_element(count.begin(), count.end());
    std::vector<Square> group;
    // Without squares there is no largest count, and `best` must not be used.
    if (best == count.end())
        return group;
    const int chosen = int(best - count.begin());
    // Keeps the order of `squares`, smallest first, so the walk later starts at the group's
    // smallest square.
    for (std::size_t i = 0; i < squares.size(); ++i)
        if (root(int(i)) == chosen)
            group.push_back(squares[i]);
    return group;
}

struct Lattice
{
    double angle = 0; // of the rows, within a quarter turn
    double pitch = 0; // from a cell to the next, median
};

// Takes each cell's step to its nearest neighbour and averages the directions. Needs at least one
// cell, which findGrid's MinCells test ensures.
Lattice latticeOf(const std::vector<Square>& cells)
{
    double c = 0;
    double s = 0;
    std::vector<double> distances;
    for (const Square& cell : cells) {
        double nearest = 1e30;
        cv::Point2d step;
        for (const Square& other : cells) {
            const double d = cv::norm(other.centre - cell.centre);
            if (&other != &cell && d < nearest) {
                nearest = d;
                step = other.centre - cell.centre;
            }
        }
        const double angle = std::atan2(step.y, step.x);
        // Four times the angle makes the directions right, down, left and up coincide: 5 and 95
        // degrees become 20 and 380, the same direction, and a quarter of that is 5 again.
        // Averaging the plain angles would give 50.
        c += std::cos(4 * angle);
        s += std::sin(4 * angle);
        distances.push_back(nearest);
    }
    std::nth_element(distances.begin(), distances.begin() + std::ptrdiff_t(distances.size() / 2),
                     distances.end());
    return {std::atan2(s, c) / 4, distances[distances.size() / 2]};
}

// Applies a homography to a point; the division by the third coordinate is what brings in the
// perspective.
cv::Point2d mapped(const cv::Matx33d& h, const cv::Point2d& p)
{
    const cv::Vec3d q = h * cv::Vec3d(p.x, p.y, 1);
    return {q[0] / q[2], q[1] / q[2]};
}

// Gives the cells their columns and rows by walking from each to its neighbours, one step (or
// a diagonal one) of the local pitch along the rows' direction: a walk follows perspective and
// passes a missing cell. Gives the number of columns or rows, whichever is more, or 0 when the
// walk spans more than a grid can.
int walkLattice(std::vector<Square>& cells, const Lattice& lattice)
{
    const double cosine = std::cos(lattice.angle);
    const double sine = std::sin(lattice.angle);
    // Each cell's distance to its nearest neighbour, used as its own unit of length, since
    // perspective makes cells shrink across the picture.
    std::vector<double> pitch(cells.size(), 1e30);
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = 0; j < cells.size(); ++j)
            if (i != j)
                pitch[i] = std::min(pitch[i], cv::norm(cells[i].centre - cells[j].centre));
    for (Square& cell : cells)
        cell.col = cell.row = -1;
    constexpr int Unplaced = -1000;
    std::vector<cv::Point> place(cells.size(), cv::Point(Unplaced, Unplaced));
    // A breadth-first walk from the first cell, which gets (0, 0) for now; cells found left of it
    // or above it get negative places.
    std::vector<std::size_t> queue = {0};
    place[0] = {0, 0};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t i = queue[next];
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const cv::Point2d step = cells[j].centre - cells[i].centre;
            // 1.6 pitches let a diagonal step through (about 1.41) but not a double one (2).
            if (place[j].x != Unplaced || cv::norm(step) > 1.6 * pitch[i])
                continue;
            const double u = (cosine * step.x + sine * step.y) / pitch[i];
            const double v = (-sine * step.x + cosine * step.y) / pitch[i];
            const cv::Point rounded(int(std::lround(u)), int(std::lround(v)));
            // The step must come close to a whole one. With pitch 40 and level rows, 42 right and
            // 3 down gives (1.05, 0.075), which rounds to (1, 0) and is off by 0.09. A cell
            // refused here may still be reached from another one.
            if (rounded == cv::Point(0, 0) || std::hypot(u - rounded.x, v - rounded.y) > 0.3)
                continue;
            place[j] = place[i] + rounded;
            queue.push_back(j);
        }
    }
    cv::Point low(1000, 1000), high(-1000, -1000);
    for (const cv::Point& p : place)
        if (p.x != Unplaced) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    const int size = std::max(high.x - low.x, high.y - low.y) + 1;
    // No grid has more than 9 columns, and the fit that follows needs four points.
    if (size > 9 || queue.size() < 4)
        return 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (place[i].x != Unplaced) {
            // Shifts the places so that the lowest column and row become 0: with columns from -2
            // to 3, column -2 becomes 0 and the size is 6.
            cells[i].col = place[i].x - low.x;
            cells[i].row = place[i].y - low.y;
        }
    // A walk over only 3 columns and rows still counts as the smallest grid, 4; `extended` settles
    // the size later.
    return std::max(size, 4);
}

// Places each cell at the grid point nearest to where `toPicture` puts it back; the cells
// farther than a third of a unit from any are left out. Gives how many got a place.
int placeCells(std::vector<Square>& cells, const cv::Matx33d& toPicture, int size)
{
    const cv::Matx33d toGrid = toPicture.inv();
    std::vector<double> residual(cells.size(), 1);
    std::vector<int> taken(std::size_t(size * size), -1);
    int placed = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Square& cell = cells[i];
        // Taking off the half unit puts a cell's centre on whole numbers, so that rounding gives
        // its column and row.
        const cv::Point2d at = mapped(toGrid, cell.centre) - cv::Point2d(0.5, 0.5);
        const int col = int(std::lround(at.x));
        const int row = int(std::lround(at.y));
        cell.col = cell.row = -1;
        residual[i] = cv::norm(at - cv::Point2d(col, row));
        if (col < 0 || row < 0 || col >= size || row >= size || residual[i] > 0.33)
            continue;
        int& holder = taken[std::size_t(row * size + col)];
        // Two squares claim one grid point: the nearer keeps it, the earlier on a tie. The loser's
        // place is cleared and the count lowered, as it is raised again for the winner.
        if (holder >= 0) {
            if (residual[std::size_t(holder)] <= residual[i])
                continue;
            cells[std::size_t(holder)].col = cells[std::size_t(holder)].row = -1;
            --placed;
        }
        holder = int(i);
        cell.col = col;
        cell.row = row;
        ++placed;
    }
    return placed;
}

// The homography of the placed cells' centres, least squares.
std::optional<cv::Matx33d> fitted(const std::vector<Square>& cells)
{
    std::vector<cv::Point2d> grid;
    std::vector<cv::Point2d> picture;
    for (const Square& cell : cells)
        if (cell.col >= 0) {
            grid.emplace_back(cell.col + 0.5, cell.row + 0.5);
            picture.push_back(cell.centre);
        }
    // Eight unknowns at two equations a point need at least four points.
    if (grid.size() < 4)
        return std::nullopt;
    // h33 = 1, two equations a point, solved by least squares on the picture scaled to about
    // the grid's numbers, which keeps the system well conditioned.
    cv::Point2d origin = picture[0];
    double scale = 0;
    for (const cv::Point2d& p : picture)
        scale = std::max(scale, cv::norm(p - origin));
    if (scale <= 0)
        return std::nullopt;
    const int rows = int(grid.size()) * 2;
    cv::Mat a(rows, 8, CV_64F, cv::Scalar(0));
    cv::Mat b(rows, 1, CV_64F);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const double x = grid[i].x, y = grid[i].y;
        const cv::Point2d p = (picture[i] - origin) / scale;
        double* first = a.ptr<double>(int(2 * i));
        double* second = a.ptr<double>(int(2 * i + 1));
        // From p.x = (h0 x + h1 y + h2) / (h6 x + h7 y + 1), multiplied out so that the unknowns
        // stand linearly on the left and p.x on the right; the second row does the same for p.y.
        first[0] = x, first[1] = y, first[2] = 1, first[6] = -x * p.x, first[7] = -y * p.x;
        second[3] = x, second[4] = y, second[5] = 1, second[6] = -x * p.y, second[7] = -y * p.y;
        b.at<double>(int(2 * i)) = p.x;
        b.at<double>(int(2 * i + 1)) = p.y;
    }
    cv::Mat h;
    // With more than four points there are more equations than unknowns, and the SVD gives the
    // least squares solution.
    if (!cv::solve(a, b, h, cv::DECOMP_SVD))
        return std::nullopt;
    const cv::Matx33d normalised(h.at<double>(0), h.at<double>(1), h.at<double>(2), h.at<double>(3),
                                 h.at<double>(4), h.at<double>(5), h.at<double>(6), h.at<double>(7),
                                 1);
    // Undoes the scaling of the picture points, p * scale + origin, so that the result gives
    // pixels.
    const cv::Matx33d back(scale, 0, origin.x, 0, scale, origin.y, 0, 0, 1);
    return back * normalised;
}

// Widens or narrows the grid to the cells' whole extent: a missing corner cell makes the
// corners of the first guess lie inside the grid.
std::optional<std::pair<cv::Matx33d, int>> extended(const std::vector<Square>& cells,
                                                    const cv::Matx33d& toPicture)
{
    const cv::Matx33d toGrid = toPicture.inv();
    int colMin = 99, colMax = -99, rowMin = 99, rowMax = -99;
    for (const Square& cell : cells) {
        const cv::Point2d at = mapped(toGrid, cell.centre) - cv::Point2d(0.5, 0.5);
        const cv::Point rounded(int(std::lround(at.x)), int(std::lround(at.y)));
        // Squares between grid points, or implausibly far out, must not stretch the extent.
        if (cv::norm(at - cv::Point2d(rounded)) > 0.33 || std::abs(rounded.x) > 20
            || std::abs(rounded.y) > 20)
            continue;
        colMin = std::min(colMin, rounded.x);
        colMax = std::max(colMax, rounded.x);
        rowMin = std::min(rowMin, rounded.y);
        rowMax = std::max(rowMax, rounded.y);
    }
    // Had no cell counted, the starting values 99 and -99 make the size negative, and the test
    // below turns it away.
    const int size = std::max(colMax - colMin, rowMax - rowMin) + 1;
    if (size < 4 || size > 9)
        return std::nullopt;
    // Moves the origin to the lowest column and row: with columns from -1 to 4, new column 0 is
    // old column -1 and the size is 6. The cells keep their old numbers until placeCells runs
    // again.
    const cv::Matx33d shift(1, 0, colMin, 0, 1, rowMin, 0, 0, 1);
    return std::pair {toPicture * shift, size};
}

// The side is measured after mapping the corners to the grid, so it is a share of the pitch and
// free of perspective: 0.8 means that a fifth is line or gap. At least one cell must be placed, or
// there is no median.
double medianCellSide(const std::vector<Square>& cells, const cv::Matx33d& toPicture)
{
    const cv::Matx33d toGrid = toPicture.inv();
    std::vector<double> sides;
    for (const Square& cell : cells) {
        if (cell.col < 0)
            continue;
        std::vector<cv::Point2f> corners;
        for (const cv::Point2d& corner : cell.corners)
            corners.emplace_back(mapped(toGrid, corner));
        sides.push_back(std::sqrt(std::abs(cv::contourArea(corners))));
    }
    std::nth_element(sides.begin(), sides.begin() + std::ptrdiff_t(sides.size() / 2), sides.end());
    return sides[sides.size() / 2];
}

} // namespace

std::optional<FoundGrid> findGrid(const cv::Mat& grey)
{
    if (grey.cols < 24 || grey.rows < 24)
        return std::nullopt;
    std::vector<Square> cells = largestGroup(squaresOf(inkOf(grey)));
    if (int(cells.size()) < MinCells)
        return std::nullopt;

    int size = walkLattice(cells, latticeOf(cells));
    if (size == 0)
        return std::nullopt;
    const auto first = fitted(cells);
    if (!first)
        return std::nullopt;
    cv::Matx33d toPicture = *first;
    // Each round places the cells with the last homography, fits a new one to them and adjusts the
    // extent, so cells the walk missed or misplaced can come in and improve the next fit.
    for (int round = 0; round < 3; ++round) {
        if (placeCells(cells, toPicture, size) < 4)
            return std::nullopt;
        const auto fit = fitted(cells);
        if (!fit)
            return std::nullopt;
        const auto whole = extended(cells, *fit);
        if (!whole)
            return std::nullopt;
        toPicture = whole->first;
        size = whole->second;
    }
    // Places the cells once more, because the last round may have shifted the origin or changed
    // the size; the median side and the share below rest on these places.
    const int placed = placeCells(cells, toPicture, size);
    if (placed < MinCells)
        return std::nullopt;
    FoundGrid grid;
    grid.size = size;
    grid.toPicture = toPicture;
    grid.cellSide = medianCellSide(cells, toPicture);
    // The part of the grid's cells that were found: 15 of 16 give 0.9375.
    grid.share = double(placed) / (size * size);
    return grid;
}
