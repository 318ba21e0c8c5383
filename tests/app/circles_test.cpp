// The red circles in the real window: scrolled into view when they land out
// of sight, and never drawn off the board.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTemporaryDir>

#include "app_test_support.h"
#include "board/board_state.h"
#include "interaction/interaction.h"
#include "io/puzzle_file.h"
#include "render/board_painter.h"
#include "solver/puzzle_generator.h"
#include "support/board_fixture.h"

namespace {

class CirclesTest : public WindowTest {
protected:
    // The part of the board picture the view shows now.
    QRect Visible() const
    {
        return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value(), view->viewport()->width(),
            view->viewport()->height()};
    }

    static QRect AsQRect(const Rect& r) { return {r.left, r.top, r.Width(), r.Height()}; }
};

// A 25 x 38 board with a dot on every cell: each cell is its own block.
void StartDotOnEveryCell()
{
    StartBoard(25, 38);
    for (int x = 2; x <= 50; x += 2)
        for (int y = 2; y <= 76; y += 2)
            board.lattice[x][y].dot = DOT_WHITE;
    board.editMode = MODE_SOLVE;
}

// On the largest board the window offers, the lower rows lie out of sight.
// A tool's first circle and the automatic solve's contradiction are brought
// into view; the view scrolls back up for one near the top.
TEST_F(CirclesTest, ACircleOutOfSightIsScrolledIntoView)
{
    // A wrong mark near the bottom: an open mark between two cells that are
    // blocks of their own.
    Use([] {
        StartDotOnEveryCell();
        board.lattice[3][76].state = NODE_OPEN;
        board.lattice[47][74].state = NODE_OPEN;
    });
    ASSERT_FALSE(Visible().contains(LatticePixel(3, 76)));
    view->OnCheckAnswer();
    WaitForTool(view);
    ASSERT_EQ(view->ShownResult().circles, (std::vector<LatticePos>{{3, 76}}));
    EXPECT_TRUE(Visible().contains(AsQRect(*ToolCircle(board, {3, 76}))));

    // A cell two dots claim, at the bottom: the solver's contradiction mark.
    view->verticalScrollBar()->setValue(0);
    Use([] {
        StartBoard(25, 38);
        PlaceDots({{2, 76, DOT_WHITE}, {3, 76, DOT_BLACK}});
        board.editMode = MODE_SOLVE;
    });
    ClickBoard(view, Qt::LeftButton, {26 * 25 + 114, 118});  // 自動解答
    ASSERT_EQ(board.statusCode, STATUS_INVALID);
    const std::optional<Rect> mark = MarkCircle(board);
    ASSERT_TRUE(mark);
    EXPECT_TRUE(Visible().contains(AsQRect(*mark)));

    Use([] { StartDotOnEveryCell(); board.lattice[3][2].state = NODE_OPEN; });
    ASSERT_GT(view->verticalScrollBar()->value(), 0);
    view->OnCheckAnswer();
    WaitForTool(view);
    EXPECT_TRUE(Visible().contains(AsQRect(*ToolCircle(board, {3, 2}))));
}

// "自動解答" on a 48 x 48 board with dots taken away once circled lattice
// position (0, 0), over the title. The solver finds a cell that no dot's
// block can reach, a contradiction without a position, and the mark then
// holds no position on the board: the message says so, and nothing is
// circled.
TEST_F(CirclesTest, AContradictionWithoutAPositionIsCircledNowhere)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = WritePuzzleFile(folder.filePath("48x48.kvs"), [] {
        PuzzleGenerator().Generate(board, 48, 48, 1, BlockSizes::MIXED);
        RemoveDots(board, 0.2, 1);
        board.editMode = MODE_SOLVE;
    });
    view->LoadPuzzle(path);
    QCoreApplication::processEvents();
    const QImage before = view->viewport()->grab().toImage();
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    ClickBoard(view, Qt::LeftButton, {26 * 48 + 114, 118});  // 自動解答
    ASSERT_EQ(board.editMode, MODE_AUTO_SOLVED);
    EXPECT_EQ(board.statusCode, STATUS_INVALID);
    EXPECT_EQ(MarkCircle(board), std::nullopt);

    view->horizontalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    const QImage after = view->viewport()->grab().toImage();
    EXPECT_TRUE(MessageLineShowsText(after)) << "この問題は成立していません";
    // Lattice position (0, 0) would be circled in the box (-1, 24) to (25, 50).
    EXPECT_TRUE(after.copy(0, 0, 26, 50) == before.copy(0, 0, 26, 50));
}

}  // namespace
