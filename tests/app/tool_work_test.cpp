// The tools' work off the window's thread, in the real window: the window
// keeps answering while an analysis runs, says after a moment that it is
// working, and Esc or anything that changes the board stops it; a result
// shows only for the board it was found for, and a move never waits for the
// check after it.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "app/new_puzzle_dlg.h"
#include "app/size_dlg.h"
#include "app/tool_worker.h"
#include "app_test_support.h"
#include "board/board_state.h"
#include "interaction/puzzle_tools.h"
#include "solver/puzzle_generator.h"
#include "support/tool_fixtures.h"

namespace {

constexpr auto CHECK_PUZZLE = "問題をチェック(&C)";

// Large blocks with a quarter of the dots taken away, as an author's puzzle
// looks halfway. The check on it is held until stopped (HoldNextRun), so it
// lasts as long as a test needs, however fast the search becomes.
void StartSlowBoard()
{
    PuzzleGenerator().Generate(board, 25, 38, 8, BlockSizes::LARGE);
    RemoveDots(board, 0.25, 8);
}

// Accepts the next size or new-puzzle dialog with the size given.
template <class SizeDialog>
std::unique_ptr<QTimer> AnswerWithSize(const char* width, const char* height)
{
    return OnNextModal([=](QWidget* modal) {
        auto* dialog = qobject_cast<SizeDialog*>(modal);
        dialog->WidthBox()->setText(width);
        dialog->HeightBox()->setText(height);
        dialog->accept();
    });
}

// Whether every run, the stopped ones too, has wound down.
bool AllRunsEnded() { return QThreadPool::globalInstance()->waitForDone(5000); }

class ToolWorkTest : public WindowTest {
public:
    ToolWorkTest() : WindowTest(true) {}

    void HoldNextRun() { frame->findChild<CToolWorker*>()->HoldNextRunUntilStopped(); }

    // Chooses a menu item and returns at once, as the menu does.
    void Trigger(const QString& item)
    {
        for (QAction* action : frame->findChildren<QAction*>()) {
            if (action->text() == item) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << item.toStdString();
    }

    bool SaysWorking() const { return view->ShownResult().message == TOOL_WORKING; }
    bool BusyCursor() const
    {
        return view->viewport()->testAttribute(Qt::WA_SetCursor)
               && view->viewport()->cursor().shape() == Qt::BusyCursor;
    }

    QPoint ModeButton() const { return {26 * board.boardWidth + 114, 178}; }
    QPoint ActionButton() const { return {26 * board.boardWidth + 114, 118}; }
};

TEST_F(ToolWorkTest, WindowKeepsAnsweringWhileACheckRunsAndEscStopsIt)
{
    Use(StartSlowBoard);
    const std::string before = BoardFingerprint();
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(20);
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start();

    HoldNextRun();
    Trigger(CHECK_PUZZLE);
    EXPECT_TRUE(view->ToolRunning());
    EXPECT_TRUE(view->ShownResult().IsEmpty()) << "no word at first";
    EXPECT_FALSE(BusyCursor());
    ASSERT_TRUE(QTest::qWaitFor([&] { return SaysWorking(); }, 5000)) << "after 300 ms it says so";
    EXPECT_TRUE(BusyCursor());
    EXPECT_TRUE(MessageLineShowsText(view->viewport()->grab().toImage()));
    EXPECT_GT(ticks, 0) << "the event loop ran all the while";

    // The menus open and asking again keeps the work going.
    QMenu* tools = frame->menuBar()->actions().at(3)->menu();
    tools->popup(frame->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(tools));
    tools->close();
    Trigger(CHECK_PUZZLE);
    EXPECT_TRUE(view->ToolRunning());
    EXPECT_TRUE(SaysWorking());

    const int ticksBeforeEsc = ticks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > ticksBeforeEsc + 2; }, 2000));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(frame, Qt::Key_Escape);
    EXPECT_FALSE(view->ToolRunning());
    EXPECT_EQ(view->ShownResult().message, TOOL_STOPPED);
    EXPECT_FALSE(BusyCursor());

    ASSERT_TRUE(AllRunsEnded());
    QCoreApplication::processEvents();
    EXPECT_EQ(view->ShownResult().message, TOOL_STOPPED) << "the stopped check's result never arrives";
    EXPECT_EQ(BoardFingerprint(), before);
    EXPECT_FALSE(BoardAnalysisIsKept());
}

// Whatever changes the board stops the work without a word and goes ahead
// at once.
TEST_F(ToolWorkTest, WhatChangesTheBoardStopsTheWorkAndGoesAhead)
{
    const SaveQuestionAnswer discard(QStringLiteral("保存しない"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString other = WritePuzzleFile(folder.filePath("other.kvs"), [] {
        StartBoard(7, 12);
        PlaceDots({{2, 2, DOT_WHITE}});
    });
    struct Case {
        const char* name;
        std::function<void()> action;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"a click beside the board", [&] { ClickBoard(view, Qt::LeftButton, {2, 2}); },
            [] { return board.boardWidth == 25; }},
        {"a mode change", [&] { ClickBoard(view, Qt::LeftButton, ModeButton()); },
            [] { return board.editMode == MODE_SOLVE; }},
        {"undo", [&] { QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier); },
            [&] { return view->Journal().CanRedo(); }},
        {"a load", [&] { view->LoadPuzzle(other); }, [] { return board.boardWidth == 7; }},
        {"a size change",
            [&] {
                const auto answer = AnswerWithSize<CSizeDlg>("6", "8");
                view->OnSizeChange();
            },
            [] { return board.boardWidth == 6 && board.boardHeight == 8; }},
        {"a new puzzle",
            [&] {
                const auto answer = AnswerWithSize<CNewPuzzleDlg>("6", "6");
                view->OnNewPuzzle();
                WaitForTool(view);
            },
            [&] { return board.boardWidth == 6 && view->ShownResult().message.starts_with("新しい問題"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use(StartSlowBoard);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        HoldNextRun();
        Trigger(CHECK_PUZZLE);
        ASSERT_TRUE(QTest::qWaitFor([&] { return SaysWorking(); }, 5000));
        c.action();
        EXPECT_FALSE(view->ToolRunning());
        EXPECT_FALSE(BusyCursor());
        EXPECT_NE(view->ShownResult().message, TOOL_STOPPED);
        EXPECT_NE(view->ShownResult().message, TOOL_WORKING);
        EXPECT_TRUE(c.done());
    }
}

TEST_F(ToolWorkTest, ClosingTheWindowStopsTheWork)
{
    const SaveQuestionAnswer discard(QStringLiteral("保存しない"));
    Use(StartSlowBoard);
    HoldNextRun();
    Trigger(CHECK_PUZZLE);
    ASSERT_TRUE(view->ToolRunning());
    frame->close();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(view->ToolRunning());
    EXPECT_TRUE(AllRunsEnded());
}

// The dots changed while the check ran (as a change from outside the
// view's commands would change them): what it found belongs to no board on
// screen.
TEST_F(ToolWorkTest, ResultForDotsThatHaveChangedIsDropped)
{
    Use(StartTwoBlockPuzzle);
    ForgetKeptAnalysis();
    Trigger(CHECK_PUZZLE);
    ASSERT_TRUE(view->ToolRunning());
    board.lattice[6][3].dot = DOT_NONE;
    WaitForTool(view);
    EXPECT_TRUE(view->ShownResult().IsEmpty());
    EXPECT_FALSE(MessageLineShowsText(view->viewport()->grab().toImage()));
}

// The move is drawn before its check has an answer, which shows when it
// comes; once the analysis is kept, the check after a move answers at once.
TEST_F(ToolWorkTest, CheckAfterAMoveNeverHoldsUpTheMove)
{
    Use([] {
        StartTwoBlockPuzzle();
        board.lattice[5][2].state = NODE_WALL;
    });
    ForgetKeptAnalysis();
    const QImage before = view->viewport()->grab().toImage();
    ClickBoard(view, Qt::LeftButton, LatticePixel(5, 4));
    EXPECT_EQ(board.lattice[5][4].state, NODE_WALL);
    EXPECT_NE(view->viewport()->grab().toImage(), before) << "the wall is painted";
    EXPECT_TRUE(view->ToolRunning());
    EXPECT_TRUE(view->ShownResult().IsEmpty());
    WaitForTool(view);
    EXPECT_EQ(view->ShownResult().message, "正解です！");

    ClickBoard(view, Qt::LeftButton, ActionButton());  // 1つ戻る
    EXPECT_FALSE(view->ToolRunning());
    ClickBoard(view, Qt::LeftButton, LatticePixel(5, 4));
    EXPECT_FALSE(view->ToolRunning());
    EXPECT_EQ(view->ShownResult().message, "正解です！");
}

// The next move comes before the check of the last has an answer: that
// check is dropped, and its answer never shows.
TEST_F(ToolWorkTest, NextMoveDropsTheCheckOfTheLast)
{
    Use([] {
        StartTwoBlockPuzzle();
        board.lattice[5][2].state = NODE_WALL;
    });
    ForgetKeptAnalysis();
    ClickBoard(view, Qt::LeftButton, LatticePixel(5, 4));
    ASSERT_TRUE(view->ToolRunning());
    ClickBoard(view, Qt::LeftButton, ActionButton());  // 1つ戻る
    EXPECT_FALSE(view->ToolRunning());
    ASSERT_TRUE(AllRunsEnded());
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->ShownResult().IsEmpty());
}

// A stopped run may take a while to wind down. The next starts at once, with
// work areas of its own, and the stopped one's result never shows.
TEST(ToolWorkerTest, NextRunNeverWaitsForNorSharesWithAStoppedOne)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::max(pool->maxThreadCount(), 2));
    CToolWorker worker;
    std::atomic<bool> firstStarted = false;
    std::atomic<bool> release = false;
    std::atomic<bool> firstSawStop = false;
    const ToolWorkAreas* firstAreas = nullptr;
    const ToolWorkAreas* secondAreas = nullptr;
    bool firstShown = false;
    bool secondShown = false;

    worker.Start([&](ToolWorkAreas& areas, const StopSignal& stop) {
        firstAreas = &areas;
        firstStarted = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        firstSawStop = stop.Requested();
        return CToolWorker::Finish([&] { firstShown = true; });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstStarted.load(); }, 5000));
    EXPECT_TRUE(worker.Cancel());
    EXPECT_FALSE(worker.IsRunning());
    worker.Start([&](ToolWorkAreas& areas, const StopSignal&) {
        secondAreas = &areas;
        return CToolWorker::Finish([&] { secondShown = true; });
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return secondShown; }, 5000));
    EXPECT_NE(secondAreas, firstAreas);
    release = true;
    ASSERT_TRUE(AllRunsEnded());
    QCoreApplication::processEvents();
    EXPECT_TRUE(firstSawStop);
    EXPECT_FALSE(firstShown);
    EXPECT_FALSE(worker.Cancel()) << "nothing left running";
}

}  // namespace
