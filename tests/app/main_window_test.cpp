// The main window as start-up leaves it, and its size following the board.
#include <gtest/gtest.h>

#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "app_test_support.h"
#include "board/board_state.h"
#include "interaction/interaction.h"
#include "io/puzzle_file.h"

namespace {

// Ties the state of the global `board` to the window made for it. A 10x10 board needs a scroll
// area of 450x350, and the window is 20 wider and 60 taller than that, which gives 470x410. A
// change to the default board size must change both pairs of numbers.
TEST(MainWindowTest, StartsWithCaptionAndDefaultBoard)
{
    CMainFrame* frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Korvelショー - 解答ツール"));
    EXPECT_TRUE(frame->findChildren<QToolBar*>().isEmpty());
    EXPECT_TRUE(frame->findChildren<QStatusBar*>().isEmpty());
    EXPECT_EQ(board.boardWidth, 10);
    EXPECT_EQ(board.boardHeight, 10);
    EXPECT_EQ(board.editMode, MODE_CREATE);
    EXPECT_EQ(board.layoutStage, LAYOUT_STEADY);
    // The window's outer size, as far as the platform reports its frame.
    EXPECT_EQ(frame->frameGeometry().size(), QSize(470, 410));
    EXPECT_EQ(frame->View()->ScrollArea(), QSize(450, 350));
}

// False when the file cannot be opened or fewer bytes are taken than given. The file closes on
// return, so the program can open it afterwards.
bool WriteFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
           && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// `korvel FILE.kvs`, as a file manager starts the program for a puzzle file,
// loads it as the load command would. A file that cannot be read leaves the
// empty start board with the read-error message showing: the start-up reset
// must not wipe that message.
TEST(MainWindowTest, LoadsThePuzzleNamedOnTheCommandLine)
{
    // The folder goes away with its files at the end of the test. Nothing writes missing.kvs into
    // it, which is what makes the third case a missing file.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // The expected bytes come from building each board in the global `board` and encoding it, so
    // this must be finished before the first StartProgram.
    board = BoardState{};
    board.boardWidth = 7;
    board.boardHeight = 12;
    ResetBoard(board);
    CreationClick(BUTTON_LEFT, 2, 2);
    board.layoutStage = LAYOUT_STEADY;
    const std::string puzzle = EncodePuzzle(board);
    ASSERT_TRUE(WriteFile(folder.filePath("puzzle.kvs"), puzzle));
    ASSERT_TRUE(WriteFile(folder.filePath("garbage.kvs"), "not a puzzle"));

    board = BoardState{};
    ResetBoard(board);
    // What a failed load should leave: the empty board plus the read error, encoded as one string
    // that serves both failing cases.
    board.statusCode = STATUS_READ_ERROR;
    board.layoutStage = LAYOUT_STEADY;
    const std::string emptyWithReadError = EncodePuzzle(board);

    // `expected` is a reference, so the strings it names must outlive the table.
    struct Case {
        const char* file;
        const std::string& expected;
        QSize window;
        bool message;
    };
    // The 7x12 puzzle gives a window of its own size: 25 * 7 + 200 + 20 = 395 wide and 25 * 12 +
    // 100 + 60 = 460 high. The failed loads keep the 470x410 of the start board.
    const Case cases[] = {
        {"puzzle.kvs", puzzle, {395, 460}, false},
        {"garbage.kvs", emptyWithReadError, {470, 410}, true},
        {"missing.kvs", emptyWithReadError, {470, 410}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The program name comes first, as in a real argument list, so the path is the second
        // entry.
        CMainFrame* frame = StartProgram({"korvel", folder.filePath(c.file)});
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(BoardFingerprint(), c.expected);
        EXPECT_EQ(frame->frameGeometry().size(), c.window);
        EXPECT_EQ(MessageLineShowsText(frame->View()->viewport()->grab().toImage()), c.message);
    }
}

struct SizeCase {
    int w, h;
    QSize window;
    QSize scrollArea;
};

class WindowSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeTest, FollowsBoardAfterResize)
{
    const SizeCase& c = GetParam();
    CMainFrame* frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    board.boardWidth = static_cast<int8_t>(c.w);
    board.boardHeight = static_cast<int8_t>(c.h);
    // Written after the new width and height, so that the layout which Settle lets run works from
    // both.
    board.layoutStage = LAYOUT_RESET;
    Settle(frame);
    EXPECT_EQ(frame->frameGeometry().size(), c.window);
    EXPECT_EQ(frame->View()->ScrollArea(), c.scrollArea);
}

// The scroll area is 25 * w + 200 by 25 * h + 100, but at least 310 high: 6 rows would give 250.
// The window adds 20 and 60, with a least height of 390, so 24x9 gets 390 and not 385. For 25x38
// the sums 845 and 1110 are cut to 839x639 while the scroll area stays whole.
INSTANTIATE_TEST_SUITE_P(Boards, WindowSizeTest,
                         testing::Values(SizeCase{6, 6, {370, 390}, {350, 310}},
                                         SizeCase{24, 9, {820, 390}, {800, 325}},
                                         SizeCase{10, 19, {470, 635}, {450, 575}},
                                         SizeCase{25, 38, {839, 639}, {825, 1050}}),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and they must differ: "25x38" fits.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
