/*
 * Looks for one white dot that leaves the board with exactly one division. The division search
 * first supplies the open cells; these are flooded into areas, and the free positions are listed
 * with the largest surrounding area first. Find then puts a dot on each position in turn on a
 * scratch copy and counts the divisions until a count of one ends the search. The order decides
 * which answer is met first, but no free position is left out.
 */
#include "solver/unique_dot.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

// The area size is only a sort key: 0 puts a position at the end of the order, not out of it.
struct Candidate {
    LatticePos at;
    int areaSize;
};

// The 4-connected areas of open cells: each cell's area (-1 for a settled
// one) and each area's size.
struct OpenAreas {
    // Indexed by column and row from 0, so lattice cell (x, y) stands at [(x - 2) / 2][(y - 2) /
    // 2].
    std::array<std::array<int, MAX_BOARD_SIDE>, MAX_BOARD_SIDE> areaOf;
    std::vector<int> sizes;
};

void FindOpenAreas(const BoardState& board, const OpenCells& open, OpenAreas& areas)
{
    const int width = board.boardWidth;
    const int height = board.boardHeight;
    for (auto& column : areas.areaOf)
        column.fill(-1);
    areas.sizes.clear();
    std::vector<std::array<int, 2>> stack;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            if (!open.isOpen[column][row] || areas.areaOf[column][row] >= 0)
                continue;
            const int area = static_cast<int>(areas.sizes.size());
            areas.sizes.push_back(0);
            areas.areaOf[column][row] = area;
            stack.push_back({column, row});
            while (!stack.empty()) {
                const auto [c, r] = stack.back();
                stack.pop_back();
                ++areas.sizes.back();
                const int next[4][2] = {{c, r - 1}, {c, r + 1}, {c - 1, r}, {c + 1, r}};
                for (const auto& [nc, nr] : next) {
                    if (nc >= 0 && nc < width && nr >= 0 && nr < height && open.isOpen[nc][nr]
                        && areas.areaOf[nc][nr] < 0) {
                        // Marked when pushed rather than when popped; otherwise a cell reached
                        // from two neighbours could be stacked and counted twice.
                        areas.areaOf[nc][nr] = area;
                        stack.push_back({nc, nr});
                    }
                }
            }
        }
    }
}

// The size of the open area that holds every cell around the position, or
// 0 when they are not all in one.
int AreaAround(const OpenAreas& areas, int x, int y)
{
    const int area = areas.areaOf[(x - x % 2 - 2) / 2][(y - y % 2 - 2) / 2];
    if (area < 0)
        return 0;
    // An odd coordinate lies between two cells and takes in both, an even one just its own.
    // Position (5, 4) covers cells (4, 4) and (6, 4), which are columns 1 and 2 of row 1, while
    // (5, 5) covers four cells.
    for (int cx = x - x % 2; cx <= x + x % 2; cx += 2)
        for (int cy = y - y % 2; cy <= y + y % 2; cy += 2)
            if (areas.areaOf[(cx - 2) / 2][(cy - 2) / 2] != area)
                return 0;
    return areas.sizes[static_cast<size_t>(area)];
}

// Every free position in the order they are tried.
std::vector<Candidate> CandidatesInOrder(const BoardState& board, const OpenCells& open)
{
    const auto areas = std::make_unique<OpenAreas>();
    FindOpenAreas(board, open, *areas);
    std::vector<Candidate> candidates;
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (board.lattice[x][y].dot == DOT_NONE)
                candidates.push_back({{x, y}, AreaAround(*areas, x, y)});
    // The sort must be stable: the list is built in scan order, and that order has to survive
    // among equal sizes for the answer to be the same every time.
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.areaSize > b.areaSize; });
    return candidates;
}

} // namespace

UniqueDotFinder::UniqueDotFinder()
    : scratch_(std::make_unique<BoardState>()), open_(std::make_unique<OpenCells>()),
      first_(std::make_unique<Division>()), second_(std::make_unique<Division>())
{
}

UniqueDotFinder::~UniqueDotFinder() = default;

DotSuggestion UniqueDotFinder::Find(const BoardState& board, const StopSignal& stop)
{
    if (search_.FindOpenCells(board, *open_, stop) == DIVISIONS_UNKNOWN)
        return {DotSuggestionKind::UNKNOWN, {}};
    *scratch_ = board;
    for (const Candidate& candidate : CandidatesInOrder(board, *open_)) {
        int32_t& dot = scratch_->lattice[candidate.at.x][candidate.at.y].dot;
        dot = DOT_WHITE;
        const int divisions = search_.Count(*scratch_, *first_, *second_, stop);
        // Taken off before any return or further try, so each count sees the caller's dots plus
        // exactly one.
        dot = DOT_NONE;
        // A stopped count ends the whole search. Passing over the position instead could report a
        // later one as the first, or NONE without having checked them all.
        if (divisions == DIVISIONS_UNKNOWN)
            return {DotSuggestionKind::UNKNOWN, {}};
        if (divisions == 1)
            return {DotSuggestionKind::FOUND, candidate.at};
    }
    return {DotSuggestionKind::NONE, {}};
}
