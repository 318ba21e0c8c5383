// The open cells and the one more dot that makes a puzzle unique, checked
// against plain enumeration on small boards: drawn ones and generated ones
// with a dot taken away or added.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "brute_force_divisions.h"
#include "solver/division_search.h"
#include "solver/unique_dot.h"
#include "solver_fixture.h"
#include "support/pictured_board.h"

namespace {

// The open cells by enumeration, as a picture: '?' open, '.' settled.
std::string OpenByEnumeration(int& divisions)
{
    const std::vector<Division> all = brute_force::AllDivisions();
    divisions = std::min<int>(static_cast<int>(all.size()), MANY_DIVISIONS);
    std::string picture;
    for (int row = 0; row < board.boardHeight; ++row) {
        for (int column = 0; column < board.boardWidth; ++column) {
            bool open = all.empty();
            for (const Division& each : all)
                open = open || !(each.dotOf[column][row] == all[0].dotOf[column][row]);
            picture += open ? '?' : '.';
        }
        picture += '\n';
    }
    return picture;
}

std::string Picture(const OpenCells& open)
{
    std::string picture;
    for (int row = 0; row < board.boardHeight; ++row) {
        for (int column = 0; column < board.boardWidth; ++column)
            picture += open.isOpen[column][row] ? '?' : '.';
        picture += '\n';
    }
    return picture;
}

void ExpectOpenCellsAsEnumerated(DivisionSearch& search)
{
    int divisions = 0;
    const std::string expected = OpenByEnumeration(divisions);
    OpenCells open;
    ASSERT_EQ(search.FindOpenCells(board, open), divisions) << BoardPicture(board);
    EXPECT_EQ(open.divisions, divisions);
    EXPECT_EQ(Picture(open), expected) << BoardPicture(board);
    EXPECT_EQ(open.count, static_cast<int>(std::count(expected.begin(), expected.end(), '?')));
}

// Every free position with the size of the open area around it (all of its
// cells in one 4-connected area of open cells, else 0), and whether a white
// dot there leaves one division, all by enumeration; in scan order.
struct PositionByEnumeration {
    LatticePos at;
    int areaSize;
    bool unique;
};

std::vector<PositionByEnumeration> PositionsByEnumeration()
{
    int divisions = 0;
    const std::string open = OpenByEnumeration(divisions);
    const int width = board.boardWidth;
    const int height = board.boardHeight;
    const auto isOpen = [&](int column, int row) {
        return open[static_cast<size_t>(row * (width + 1) + column)] == '?';
    };
    // Areas by repeated relabelling to the smallest neighbour: slow and plain.
    std::vector<int> area(static_cast<size_t>(width * height));
    for (int i = 0; i < width * height; ++i)
        area[static_cast<size_t>(i)] = isOpen(i / height, i % height) ? i : -1;
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < width * height; ++i) {
            const int column = i / height;
            const int row = i % height;
            const int next[4][2] = {{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}};
            for (const auto& [c, r] : next) {
                const int j = c * height + r;
                if (c < 0 || c >= width || r < 0 || r >= height)
                    continue;
                int& mine = area[static_cast<size_t>(i)];
                const int theirs = area[static_cast<size_t>(j)];
                if (mine >= 0 && theirs >= 0 && theirs < mine) {
                    mine = theirs;
                    changed = true;
                }
            }
        }
    }
    std::vector<PositionByEnumeration> positions;
    for (int x = 2; x <= 2 * width; ++x) {
        for (int y = 2; y <= 2 * height; ++y) {
            if (board.lattice[x][y].dot != DOT_NONE)
                continue;
            std::vector<int> around;
            for (int cx = x - x % 2; cx <= x + x % 2; cx += 2)
                for (int cy = y - y % 2; cy <= y + y % 2; cy += 2)
                    around.push_back(area[static_cast<size_t>((cx - 2) / 2 * height + (cy - 2) / 2)]);
            const bool inside = around[0] >= 0
                && std::all_of(around.begin(), around.end(), [&](int a) { return a == around[0]; });
            const int areaSize = inside ? static_cast<int>(std::count(area.begin(), area.end(), around[0])) : 0;
            board.lattice[x][y].dot = DOT_WHITE;
            const bool unique = brute_force::AllDivisions().size() == 1;
            board.lattice[x][y].dot = DOT_NONE;
            positions.push_back({{x, y}, areaSize, unique});
        }
    }
    return positions;
}

std::string Name(const LatticePos& at) { return std::to_string(at.x) + "," + std::to_string(at.y); }

// The dot suggested is one that enumeration finds unique, in the largest
// open area among those, and the first in scan order there; none only when
// no position works.
void ExpectSuggestionAsEnumerated(UniqueDotFinder& finder)
{
    const std::vector<PositionByEnumeration> positions = PositionsByEnumeration();
    const PositionByEnumeration* best = nullptr;
    for (const PositionByEnumeration& position : positions)
        if (position.unique && (!best || position.areaSize > best->areaSize))
            best = &position;
    const DotSuggestion suggestion = finder.Find(board);
    if (!best) {
        EXPECT_EQ(suggestion.kind, DotSuggestionKind::NONE) << BoardPicture(board) << Name(suggestion.at);
        return;
    }
    ASSERT_EQ(suggestion.kind, DotSuggestionKind::FOUND) << BoardPicture(board) << "expected " << Name(best->at);
    EXPECT_EQ(Name(suggestion.at), Name(best->at)) << BoardPicture(board);
}

struct DrawnBoard {
    const char* name;
    const char* suggestion;  // X,Y or none
    std::vector<std::string> picture;  // as BoardPicture draws it
};

class DrawnBoards : public testing::TestWithParam<DrawnBoard> {};

TEST_P(DrawnBoards, OpenCellsAndSuggestionAsEnumerated)
{
    StartPicturedBoard(GetParam().picture);
    DivisionSearch search;
    ExpectOpenCellsAsEnumerated(search);
    UniqueDotFinder finder;
    ExpectSuggestionAsEnumerated(finder);
    const DotSuggestion suggestion = finder.Find(board);
    EXPECT_EQ(suggestion.kind == DotSuggestionKind::FOUND ? Name(suggestion.at) : "none", GetParam().suggestion);
}

INSTANTIATE_TEST_SUITE_P(OpenCells, DrawnBoards,
    testing::Values(
        // No division: every cell open; the centre dot alone takes the board.
        DrawnBoard{"NoDots", "4,4",
            {"+---+---+---+",
             "|           |",
             "+   +   +   +",
             "|           |",
             "+   +   +   +",
             "|           |",
             "+---+---+---+"}},
        // One division: nothing open, and every added dot spoils it.
        DrawnBoard{"CentreDotTakesTheBoard", "none",
            {"+---+---+---+",
             "|           |",
             "+   +   +   +",
             "|     @     |",
             "+   +   +   +",
             "|           |",
             "+---+---+---+"}},
        // Rows or an hourglass: the corners are open, and no dot settles them.
        DrawnBoard{"ThreeStripesOrAnHourglass", "none",
            {"+---+---+---+",
             "|     o     |",
             "+   +   +   +",
             "|     o     |",
             "+   +   +   +",
             "|     o     |",
             "+---+---+---+"}},
        // The same beside a settled part, and twice over.
        DrawnBoard{"StripesBesideASettledBlock", "none",
            {"+---+---+---+---+---+",
             "|     o             |",
             "+   +   +   +   +   +",
             "|     o         o   |",
             "+   +   +   +   +   +",
             "|     o             |",
             "+---+---+---+---+---+"}},
        DrawnBoard{"StripesTwice", "none",
            {"+---+---+---+---+---+---+",
             "|     o           o     |",
             "+   +   +   +   +   +   +",
             "|     o           o     |",
             "+   +   +   +   +   +   +",
             "|     o           o     |",
             "+---+---+---+---+---+---+"}},
        // Open cells apart from each other, and an edge dot among settled
        // cells that settles them all.
        DrawnBoard{"OneDotSettlesFiveByThree", "9,2",
            {"+---+---+---+---+---+",
             "|     o             |",
             "+   +   +   +   +   +",
             "|       o         @ |",
             "+   +   +   +   +   +",
             "|         o         |",
             "+---+---+---+---+---+"}},
        DrawnBoard{"OneDotSettlesSixByThree", "11,6",
            {"+---+---+---+---+---+---+",
             "|             @         |",
             "+ o +   +   +   +   +   +",
             "|           o         o |",
             "+   +   +   +   +   +   +",
             "| @       @             |",
             "+---+---+---+---+---+---+"}},
        DrawnBoard{"OneDotSettlesThreeByFive", "6,5",
            {"+---+---+---+",
             "|         o |",
             "+   + o +   +",
             "| o         |",
             "+   +   +   +",
             "|     o     |",
             "+   +   +   +",
             "| o   o   o |",
             "+   +   +   +",
             "|     o     |",
             "+---+---+---+"}},
        // Vertex dots whose cells overlap: no division, whatever is added.
        DrawnBoard{"CollidingVertexDots", "none",
            {"+---+---+---+---+",
             "|               |",
             "+   o   o   +   +",
             "|               |",
             "+   +   +   +   +",
             "|               |",
             "+   +   +   +   +",
             "|               |",
             "+---+---+---+---+"}}),
    [](const testing::TestParamInfo<DrawnBoard>& info) { return info.param.name; });

// Boards of up to 16 cells with random dots, and generated puzzles with a
// dot taken away or a black one added, drawn until each verdict has its
// share: ambiguous boards are rare among them.
TEST(OpenCellsOnRandomBoards, AgreeWithEnumeration)
{
    constexpr int SHARE = 60;
    std::mt19937 random(20261216);
    DivisionSearch search;
    UniqueDotFinder finder;
    int counts[MANY_DIVISIONS + 1] = {};
    int found = 0;
    for (int round = 0; round < 100000 && *std::min_element(counts, counts + 3) < SHARE; ++round) {
        const int width = 2 + static_cast<int>(random() % 3);
        const int height = 2 + static_cast<int>(random() % 3);
        const auto randomPosition = [&] {
            return LatticePos{2 + static_cast<int>(random() % (2 * width - 1)),
                2 + static_cast<int>(random() % (2 * height - 1))};
        };
        if (round % 2 == 0) {
            StartBoard(width, height);
            for (int dots = 1 + static_cast<int>(random() % 4); dots > 0; --dots) {
                const LatticePos at = randomPosition();
                board.lattice[at.x][at.y].dot = 1 + static_cast<int>(random() % 2);
            }
        } else {
            LayGeneratedPuzzle(width, height, random(), round % 4 == 1 ? BlockSizes::LARGE : BlockSizes::MIXED);
            const LatticePos at = randomPosition();
            board.lattice[at.x][at.y].dot = round % 4 == 1 ? DOT_NONE : DOT_BLACK;
        }
        Division first;
        Division second;
        const int divisions = search.Count(board, first, second);
        ASSERT_GE(divisions, 0);
        if (counts[divisions] == SHARE)
            continue;
        ++counts[divisions];
        ASSERT_NO_FATAL_FAILURE(ExpectOpenCellsAsEnumerated(search));
        ASSERT_NO_FATAL_FAILURE(ExpectSuggestionAsEnumerated(finder));
        found += finder.Find(board).kind == DotSuggestionKind::FOUND ? 1 : 0;
    }
    EXPECT_EQ(*std::min_element(counts, counts + 3), SHARE);
    // Suggestions both found and not.
    EXPECT_GT(found, 0);
    EXPECT_LT(found, 3 * SHARE);
}

// A stop leaves both unknown, and the next call is as if none had been.
TEST(OpenCellsStop, AGivenStopLeavesThemUnknown)
{
    LayGeneratedPuzzle(25, 38, 2);
    const std::atomic<bool> cancelled{true};
    DivisionSearch search;
    OpenCells open;
    EXPECT_EQ(search.FindOpenCells(board, open, StopSignal{&cancelled, {}}), DIVISIONS_UNKNOWN);
    UniqueDotFinder finder;
    EXPECT_EQ(finder.Find(board, StopSignal::After(-1)).kind, DotSuggestionKind::UNKNOWN);
    OpenCells again;
    search.FindOpenCells(board, again);
    OpenCells fresh;
    DivisionSearch().FindOpenCells(board, fresh);
    EXPECT_EQ(again.count, fresh.count);
    EXPECT_EQ(again.isOpen, fresh.isOpen);
}

// A stop at any moment: the open cells are either all found, when the work
// was done first, or unknown; never some of them.
TEST(OpenCellsStop, AStopAtAnyMomentGivesTheTruthOrUnknown)
{
    LayGeneratedPuzzle(25, 38, 1, BlockSizes::LARGE);
    DivisionSearch search;
    OpenCells truth;
    ASSERT_EQ(search.FindOpenCells(board, truth), MANY_DIVISIONS);
    int unknown = 0;
    for (const double seconds : {0.0, 1e-4, 3e-4, 1e-3, 3e-3, 1e-2, 3e-2, 1e-1}) {
        SCOPED_TRACE("stopped after " + std::to_string(seconds) + " s");
        OpenCells stopped;
        if (search.FindOpenCells(board, stopped, StopSignal::After(seconds)) == DIVISIONS_UNKNOWN) {
            ++unknown;
            continue;
        }
        EXPECT_EQ(stopped.count, truth.count);
        EXPECT_EQ(stopped.isOpen, truth.isOpen);
    }
    EXPECT_GT(unknown, 0);
}

} // namespace
