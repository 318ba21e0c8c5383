// The fewest cells between two parts of a board: the minimum cut that the
// division search learns its reach reasons from, checked against trying
// every set of cells on small random boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "solver/search_separators.h"

namespace {

using division_search::SeparatorSearch;

// A board of cells, each 'P' (the part), 'O' (the other side), '.' (a cell
// between them that a cut may take) or '#' (no way through), with a ring of
// '#' around it, numbered as the search numbers its cells.
struct Board {
    int width;
    int height;
    std::string cells;  // row by row

    int stride() const { return height + 2; }
    char At(int cell) const
    {
        const int column = cell / stride() - 1;
        const int row = cell % stride() - 1;
        if (column < 0 || column >= width || row < 0 || row >= height)
            return '#';
        return cells[static_cast<size_t>(row * width + column)];
    }
    std::array<int, 4> Steps() const { return {-1, -stride(), 1, stride()}; }
    std::vector<int> All(char kind) const
    {
        std::vector<int> found;
        for (int cell = 0; cell < (width + 2) * stride(); ++cell)
            if (At(cell) == kind)
                found.push_back(cell);
        return found;
    }
};

// Whether the part reaches the other side through '.' cells not in `cut`.
bool Connected(const Board& board, const std::vector<int>& cut)
{
    const int cells = (board.width + 2) * board.stride();
    std::vector<bool> seen(static_cast<size_t>(cells), false);
    for (const int cell : cut)
        seen[static_cast<size_t>(cell)] = true;
    std::vector<int> stack = board.All('P');
    for (const int cell : stack)
        seen[static_cast<size_t>(cell)] = true;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        for (const int step : board.Steps()) {
            const int next = cell + step;
            if (next < 0 || next >= cells || seen[static_cast<size_t>(next)])
                continue;
            if (board.At(next) == 'O')
                return true;
            if (board.At(next) == '.') {
                seen[static_cast<size_t>(next)] = true;
                stack.push_back(next);
            }
        }
    }
    return false;
}

// The size of the smallest set of '.' cells that separates, by trying every
// set, the smallest first.
size_t SmallestCutByTrying(const Board& board)
{
    const std::vector<int> between = board.All('.');
    for (size_t size = 0;; ++size) {
        for (uint32_t chosen = 0; chosen < (1u << between.size()); ++chosen) {
            if (static_cast<size_t>(__builtin_popcount(chosen)) != size)
                continue;
            std::vector<int> cut;
            for (size_t i = 0; i < between.size(); ++i)
                if (chosen >> i & 1)
                    cut.push_back(between[i]);
            if (!Connected(board, cut))
                return size;
        }
    }
}

std::vector<int> FindCut(const Board& board)
{
    SeparatorSearch search;
    std::vector<int> cut;
    std::vector<int> around;
    for (const int cell : board.All('P')) {
        for (const int step : board.Steps()) {
            const int next = cell + step;
            if (board.At(next) == '.' && std::find(around.begin(), around.end(), next) == around.end())
                around.push_back(next);
        }
    }
    search.Find(board.Steps(), around, [&board](int cell) { return board.At(cell) == '.'; },
        [&board](int cell) { return board.At(cell) == 'O'; }, cut);
    return cut;
}

void ExpectSmallestCut(const Board& board)
{
    const std::vector<int> cut = FindCut(board);
    for (const int cell : cut)
        EXPECT_EQ(board.At(cell), '.');
    EXPECT_FALSE(Connected(board, cut));
    EXPECT_EQ(cut.size(), SmallestCutByTrying(board));
}

// Two ways from the part share the middle cell; the other sides are open:
// the first walk takes a way that a second one must partly take back.
TEST(Separators, AWalkTakesBackPartOfAnEarlierPath)
{
    const Board board{5, 3, "P...O"
                            ".#.#."
                            "P...O"};
    ExpectSmallestCut(board);
    EXPECT_EQ(FindCut(board).size(), 2u);
}

TEST(Separators, AreTheSmallestOnRandomBoards)
{
    std::mt19937 random(20260301);
    for (int round = 0; round < 1500; ++round) {
        Board board{2 + static_cast<int>(random() % 5), 2 + static_cast<int>(random() % 4), ""};
        const char kinds[] = "PO..#";
        for (int i = 0; i < board.width * board.height; ++i)
            board.cells += kinds[random() % 5];
        // No cell of the part beside the other side; at most 14 cells
        // between, for the trying.
        for (int i = 0; i < board.width * board.height; ++i) {
            const int column = i % board.width;
            const int row = i / board.width;
            const auto kindAt = [&board](int c, int r) {
                return c < 0 || c >= board.width || r < 0 || r >= board.height
                    ? '#'
                    : board.cells[static_cast<size_t>(r * board.width + c)];
            };
            if (kindAt(column, row) == 'O'
                && (kindAt(column - 1, row) == 'P' || kindAt(column + 1, row) == 'P'
                    || kindAt(column, row - 1) == 'P' || kindAt(column, row + 1) == 'P'))
                board.cells[static_cast<size_t>(i)] = '#';
        }
        if (board.All('P').empty() || board.All('.').size() > 14)
            continue;
        SCOPED_TRACE(std::to_string(board.width) + " x " + std::to_string(board.height) + " " + board.cells);
        ExpectSmallestCut(board);
    }
}

} // namespace
