// Saving and loading through the menu's file commands, with the file dialog
// answered by the test.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

#include "app_test_support.h"
#include "board/board_state.h"
#include "interaction/interaction.h"
#include "io/puzzle_file.h"
#include "render/window_layout.h"

namespace {

class FileCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        frame = StartProgram();
        ASSERT_NE(frame, nullptr);
    }

    void Run(const QString& item)
    {
        for (QAction* action : frame->menuBar()->actions().first()->menu()->actions())
            if (action->text() == item)
                action->trigger();
        EXPECT_EQ(chosenPath.TakeAskCount(), 1) << item.toStdString();
    }
    void Save(const QString& path)
    {
        chosenPath.Answer(path);
        Run(QStringLiteral("ﾃﾞｰﾀを保存する(&W)"));
    }
    void Load(const QString& path)
    {
        chosenPath.Answer(path);
        Run(QStringLiteral("ﾃﾞｰﾀを読み込む(&O)"));
    }

    // A puzzle half solved: dots, a wall and two recorded moves.
    static void MakeWorkInProgress()
    {
        CreationClick(BUTTON_LEFT, 2, 2);
        CreationClick(BUTTON_RIGHT, 7, 6);
        PressModeButton();
        SolvingClick(BUTTON_LEFT, 3, 2);
        SolvingClick(BUTTON_RIGHT, 4, 4);
    }

    QTemporaryDir folder;
    CMainFrame* frame = nullptr;
    PuzzlePathAnswer chosenPath;
};

TEST_F(FileCommandsTest, SavedPuzzleLoadsBack)
{
    MakeWorkInProgress();
    const std::string saved = BoardFingerprint();
    const QString path = folder.filePath("work.kvs");
    Save(path);
    EXPECT_EQ(ReadFileBytes(QFile::encodeName(path).toStdString()), saved);

    // Something else on the board, another size too.
    board.boardWidth = 7;
    board.layoutStage = LAYOUT_RESET;
    Settle(frame);
    ASSERT_NE(BoardFingerprint(), saved);

    Load(path);
    Settle(frame);
    EXPECT_EQ(BoardFingerprint(), saved);
    EXPECT_EQ(board.editMode, MODE_SOLVE_EDITED);
    EXPECT_EQ(board.historyCount, 2);
    const ViewSize size = MainWindowSize(10, 10);
    EXPECT_EQ(frame->frameGeometry().size(), QSize(size.width, size.height));
}

TEST_F(FileCommandsTest, CancelledDialogsDoNothing)
{
    MakeWorkInProgress();
    const std::string before = BoardFingerprint();
    Save(QString());
    Load(QString());
    EXPECT_EQ(BoardFingerprint(), before);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A file that cannot be read shows the read-error message and leaves the
// board as it was.
TEST_F(FileCommandsTest, UnreadableFileShowsReadError)
{
    QFile garbage(folder.filePath("garbage.kvs"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a puzzle at all");
    garbage.close();
    QFile empty(folder.filePath("empty.kvs"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    // A pipe nobody writes to would keep the window waiting.
    const QString pipe = folder.filePath("pipe.kvs");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    const QString paths[] = {folder.filePath("missing.kvs"), garbage.fileName(), empty.fileName(),
                             folder.path(), pipe};
    MakeWorkInProgress();
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        board.statusCode = STATUS_NONE;
        BoardState expected = board;
        expected.statusCode = STATUS_READ_ERROR;
        Load(path);
        Settle(frame);
        EXPECT_EQ(board.statusCode, STATUS_READ_ERROR);
        EXPECT_EQ(BoardFingerprint(), EncodePuzzle(expected));
    }
}

// The user is told why, with the path; the board and any earlier file stay
// as they were. (Tests run as root, so the folders are made unusable by
// their shape rather than by permissions.)
TEST_F(FileCommandsTest, FailedSaveTellsWhyAndChangesNothing)
{
    QFile plainFile(folder.filePath("plain"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {folder.filePath("plain/puzzle.kvs"), "Not a directory"},
        {folder.filePath("no such folder/puzzle.kvs"), "No such file or directory"},
    };
    MakeWorkInProgress();
    const std::string before = BoardFingerprint();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const MessageBoxCatcher message;
        Save(c.path);
        EXPECT_TRUE(message.Text().contains(c.path)) << message.Text().toStdString();
        EXPECT_TRUE(message.Text().contains(c.reason)) << message.Text().toStdString();
        EXPECT_EQ(BoardFingerprint(), before);
        EXPECT_FALSE(QFile::exists(c.path));
    }
}

// The file keeps the layout stage (its second byte). The window fits itself
// to the board right after the command that asked for it, so a save writes
// LAYOUT_STEADY after every command, as it did when the fit waited for the
// next paint.
TEST_F(FileCommandsTest, SavesWriteASteadyLayoutAfterEveryCommand)
{
    const QString other = folder.filePath("other.kvs");
    board.boardWidth = 7;
    board.layoutStage = LAYOUT_RESIZE;
    Settle(frame);
    Save(other);
    const SaveQuestionAnswer discard(QStringLiteral("保存しない"));
    struct Case {
        const char* name;
        std::function<void()> command;
    };
    const Case cases[] = {
        {"start", [] {}},
        {"load", [&] { Load(other); }},
        {"undo of a load", [&] { frame->View()->OnUndo(); }},
        {"clear all", [&] { ClickBoard(frame->View(), Qt::LeftButton, {26 * board.boardWidth + 114, 118}); }},
        {"size change", [&] {
             const auto answer = OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
             frame->menuBar()->actions().at(2)->trigger();
         }},
        {"new puzzle", [&] {
             const auto answer = OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
             frame->View()->OnNewPuzzle();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.command();
        const QString path = folder.filePath(QString::fromUtf8(c.name) + ".kvs");
        Save(path);
        const std::string saved = ReadFileBytes(QFile::encodeName(path).toStdString());
        ASSERT_GT(saved.size(), 1u);
        EXPECT_EQ(saved[1], LAYOUT_STEADY);
    }
}

}  // namespace
