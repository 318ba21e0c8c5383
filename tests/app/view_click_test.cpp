// Clicks on the real view reach the board and the two buttons exactly where
// the picture shows them, and nowhere else.
#include <gtest/gtest.h>

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <vector>

#include "app_test_support.h"
#include "board/board_state.h"

namespace {

// Public, so that the cases' lambdas can drive it.
class ViewClickTest : public WindowTest {
public:
    // The buttons' centres, for the current board width.
    QPoint ModeButton() const { return {26 * board.boardWidth + 114, 178}; }
    QPoint ActionButton() const { return {26 * board.boardWidth + 114, 118}; }

    // Press, release and press again at once, through the window system's
    // path as a user's quick double click comes: Qt turns the second press
    // into a double-click event.
    void DoubleClickBoard(Qt::MouseButton button, QPoint boardPoint) const
    {
        const QPoint scroll(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        const QPoint inWindow = view->viewport()->mapTo(frame, boardPoint - scroll);
        QTest::mouseDClick(frame->windowHandle(), button, Qt::NoModifier, inWindow);
    }
};

TEST_F(ViewClickTest, DotIsPlacedRecolouredAndRemoved)
{
    struct Step {
        Qt::MouseButton button;
        int32_t dot;
    };
    const Step steps[] = {
        {Qt::LeftButton, DOT_WHITE},
        {Qt::LeftButton, DOT_BLACK},
        {Qt::LeftButton, DOT_WHITE},
        {Qt::RightButton, DOT_NONE},
        {Qt::RightButton, DOT_BLACK},
    };
    for (const Step& step : steps) {
        ClickBoard(view, step.button, LatticePixel(2, 2));
        EXPECT_EQ(board.lattice[2][2].dot, step.dot);
    }
    EXPECT_EQ(board.editMode, MODE_CREATE);
}

// The second press of a double click acts like the first, or a quick user
// loses clicks.
TEST_F(ViewClickTest, DoubleClickIsTwoPressesOnTheBoard)
{
    struct Case {
        const char* name;
        Qt::MouseButton button;
        int32_t dot;
    };
    const Case cases[] = {
        {"left: white, then black", Qt::LeftButton, DOT_BLACK},
        {"right: black, then removed", Qt::RightButton, DOT_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.lattice[2][2].dot = DOT_NONE;
        DoubleClickBoard(c.button, LatticePixel(2, 2));
        EXPECT_EQ(board.lattice[2][2].dot, c.dot);
    }
}

TEST_F(ViewClickTest, DoubleClickOnUndoTakesBackTwoMoves)
{
    ClickBoard(view, Qt::LeftButton, ModeButton());
    ClickBoard(view, Qt::LeftButton, LatticePixel(3, 2));
    ClickBoard(view, Qt::LeftButton, LatticePixel(2, 3));
    ASSERT_EQ(board.historyCount, 2);

    DoubleClickBoard(Qt::LeftButton, ActionButton());
    EXPECT_EQ(board.historyCount, 0);
    EXPECT_EQ(board.lattice[3][2].state, NODE_EMPTY);
    EXPECT_EQ(board.lattice[2][3].state, NODE_EMPTY);
    EXPECT_EQ(board.editMode, MODE_SOLVE);
}

// The first press of a double click changes the panel's buttons; the second
// belongs to the button that was there and is dropped, not taken by the
// button that took its place ("自動解答" then "全クリア" emptied the board).
TEST_F(ViewClickTest, DoubleClickIsNotTakenByTheButtonTheFirstClickShowed)
{
    struct Case {
        const char* name;
        std::function<void(ViewClickTest&)> start;
        int8_t mode;  // after the double click
    };
    const Case cases[] = {
        {"自動解答 then 全クリア", [](ViewClickTest& t) { ClickBoard(t.view, Qt::LeftButton, t.ModeButton()); },
            MODE_AUTO_SOLVED},
        {"解答モードへ then 作成モードへ", [](ViewClickTest&) {}, MODE_SOLVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame = StartProgram();
        view = frame->View();
        ClickBoard(view, Qt::LeftButton, LatticePixel(2, 2));
        ClickBoard(view, Qt::LeftButton, LatticePixel(5, 5));
        c.start(*this);
        DoubleClickBoard(Qt::LeftButton, c.mode == MODE_AUTO_SOLVED ? ActionButton() : ModeButton());
        EXPECT_EQ(board.editMode, c.mode);
        EXPECT_EQ(board.lattice[2][2].dot % DOT_CLOSED, DOT_WHITE);
        EXPECT_EQ(board.lattice[5][5].dot % DOT_CLOSED, DOT_WHITE);
        // Later presses are presses again.
        ClickBoard(view, Qt::LeftButton, c.mode == MODE_AUTO_SOLVED ? ActionButton() : ModeButton());
        EXPECT_NE(board.editMode, c.mode);
    }
}

TEST_F(ViewClickTest, LowerButtonSwitchesMode)
{
    ClickBoard(view, Qt::LeftButton, ModeButton());
    EXPECT_EQ(board.editMode, MODE_SOLVE);
    ClickBoard(view, Qt::LeftButton, ModeButton());
    EXPECT_EQ(board.editMode, MODE_CREATE);
}

TEST_F(ViewClickTest, WallIsDrawnAndUndoneWithUpperButton)
{
    ClickBoard(view, Qt::LeftButton, ModeButton());
    ClickBoard(view, Qt::LeftButton, LatticePixel(3, 2));  // edge right of the first cell
    EXPECT_EQ(board.lattice[3][2].state, NODE_WALL);
    EXPECT_EQ(board.editMode, MODE_SOLVE_EDITED);
    EXPECT_EQ(board.historyCount, 1);

    ClickBoard(view, Qt::LeftButton, ActionButton());
    EXPECT_EQ(board.lattice[3][2].state, NODE_EMPTY);
    EXPECT_EQ(board.editMode, MODE_SOLVE);
    EXPECT_EQ(board.historyCount, 0);
}

// The analysing message must be on screen while the solver works, so a paint
// has to happen between the press and the solver's verdict.
TEST_F(ViewClickTest, AutomaticSolvePaintsAnalysingMessageFirst)
{
    ClickBoard(view, Qt::LeftButton, LatticePixel(2, 2));
    ClickBoard(view, Qt::LeftButton, ModeButton());
    ASSERT_EQ(board.editMode, MODE_SOLVE);

    struct PaintWatch : QObject {
        std::vector<int32_t> statusAtPaint;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                statusAtPaint.push_back(board.statusCode);
            return false;
        }
    } watch;
    view->viewport()->installEventFilter(&watch);
    ClickBoard(view, Qt::LeftButton, ActionButton());
    view->viewport()->removeEventFilter(&watch);

    EXPECT_EQ(board.editMode, MODE_AUTO_SOLVED);
    ASSERT_FALSE(watch.statusAtPaint.empty());
    EXPECT_EQ(watch.statusAtPaint.front(), STATUS_ANALYSING);
}

// The strips along the frame, the seams of the panel and the buttons' edges
// are outside every hit area; a right click never presses a button.
TEST_F(ViewClickTest, ClicksOutsideHitAreasChangeNothing)
{
    const int w = board.boardWidth;
    const int h = board.boardHeight;
    const int panel = 26 * w + 64;
    struct Case {
        const char* name;
        Qt::MouseButton button;
        QPoint point;
        int8_t mode;
    };
    const Case cases[] = {
        {"left frame strip", Qt::LeftButton, {31, 63}, MODE_CREATE},
        {"top frame strip", Qt::LeftButton, {38, 56}, MODE_CREATE},
        {"right frame strip", Qt::LeftButton, {26 * w + 18, 63}, MODE_CREATE},
        {"bottom frame strip", Qt::LeftButton, {38, 26 * h + 43}, MODE_CREATE},
        {"between the buttons", Qt::LeftButton, {panel + 50, 150}, MODE_CREATE},
        {"lower button's top row", Qt::LeftButton, {panel + 50, 160}, MODE_CREATE},
        {"below the lower button", Qt::LeftButton, {panel + 50, 196}, MODE_CREATE},
        {"lower button's left column", Qt::LeftButton, {panel, 178}, MODE_CREATE},
        {"right of the buttons", Qt::LeftButton, {panel + 101, 178}, MODE_CREATE},
        {"right click on the mode button", Qt::RightButton, {panel + 50, 178}, MODE_CREATE},
        {"right click on clear all", Qt::RightButton, {panel + 50, 118}, MODE_CREATE},
        {"right click on the solve button", Qt::RightButton, {panel + 50, 118}, MODE_SOLVE},
    };
    // A dot, so that clearing the board would show.
    ClickBoard(view, Qt::LeftButton, LatticePixel(4, 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.editMode = c.mode;
        const std::string before = BoardFingerprint();
        ClickBoard(view, c.button, c.point);
        EXPECT_EQ(BoardFingerprint(), before);
    }
}

// Board coordinates are the client point plus the scroll position.
TEST_F(ViewClickTest, ScrolledViewClicksWhereThePictureIs)
{
    board.boardWidth = 25;
    board.boardHeight = 38;
    board.layoutStage = LAYOUT_RESET;
    Settle(frame);
    QScrollBar* vertical = view->verticalScrollBar();
    ASSERT_GT(vertical->maximum(), 100);
    vertical->setValue(100);

    struct PaintWatch : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } watch;
    QCoreApplication::processEvents();
    view->viewport()->installEventFilter(&watch);
    ClickBoard(view, Qt::LeftButton, LatticePixel(2, 40));
    EXPECT_EQ(board.lattice[2][40].dot, DOT_WHITE);
    EXPECT_EQ(board.lattice[2][32].dot, DOT_NONE);  // where the unscrolled point lies

    // Only the board is repainted, where it now shows.
    const QRect boardOnScreen = QRect(25, 50, 26 * 25, 26 * 38).translated(0, -100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watch.painted.isEmpty(); }));
    view->viewport()->removeEventFilter(&watch);
    EXPECT_EQ(watch.painted, QRegion(boardOnScreen & view->viewport()->rect()));
}

}  // namespace
