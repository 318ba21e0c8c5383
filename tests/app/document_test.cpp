// The board as a document: the window's title names its file, Ctrl+S saves
// to it, work not saved is offered for saving before anything would lose it,
// recent files and dropped files load, and a load leaves nothing of the
// earlier board's messages behind.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>

#include "app_test_support.h"
#include "board/board_state.h"
#include "interaction/interaction.h"
#include "io/puzzle_file.h"
#include "support/tool_fixtures.h"

namespace {

// Public, so that the cases' lambdas can drive it.
class DocumentTest : public testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        frame = StartProgram();
        ASSERT_NE(frame, nullptr);
        view = frame->View();
    }

    // A puzzle file in the test's folder, made by the fixture.
    QString PuzzleFile(const QString& name, const std::function<void()>& fixture) const
    {
        return WritePuzzleFile(folder.filePath(name), fixture);
    }

    QAction* Item(const QString& text) const
    {
        for (QAction* action : frame->findChildren<QAction*>())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return nullptr;
    }

    void PressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        QTest::keyClick(frame, key, modifiers);
    }

    std::string FileBytes(const QString& path) const { return ReadFileBytes(path.toStdString()); }

    QTemporaryDir folder;
    CMainFrame* frame = nullptr;
    CKorvelView* view = nullptr;
    PuzzlePathAnswer chosenPath;
};

const QString TITLE = QStringLiteral("Korvelショー - 解答ツール");

// The file's name comes first, with Qt's mark for unsaved changes, which the
// window shows as "puzzle.kvs* - ..."; without a file the title is the
// program's alone.
TEST_F(DocumentTest, TitleNamesTheFileAndMarksUnsavedChanges)
{
    EXPECT_EQ(frame->windowTitle(), TITLE);
    const QString path = PuzzleFile("puzzle.kvs", StartTwoRoundPuzzle);
    view->LoadPuzzle(path);
    EXPECT_EQ(frame->windowTitle(), "puzzle.kvs[*] - " + TITLE);
    EXPECT_FALSE(frame->isWindowModified());

    ClickBoard(view, Qt::LeftButton, LatticePixel(4, 5));
    EXPECT_TRUE(frame->isWindowModified());
    PressKeys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(frame->isWindowModified()) << "back at what the file holds";
}

// Ctrl+S writes the file the board came from without asking for a name; the
// first save of a board with no file asks as "ﾃﾞｰﾀを保存する" does.
TEST_F(DocumentTest, CtrlSSavesToTheBoardsFileWithoutADialog)
{
    const QString path = PuzzleFile("puzzle.kvs", StartTwoRoundPuzzle);
    view->LoadPuzzle(path);
    ClickBoard(view, Qt::LeftButton, LatticePixel(4, 5));
    const std::string work = BoardFingerprint();
    PressKeys(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(chosenPath.TakeAskCount(), 0);
    EXPECT_EQ(FileBytes(path), work);
    EXPECT_FALSE(frame->isWindowModified());

    frame = StartProgram();
    ClickBoard(frame->View(), Qt::LeftButton, LatticePixel(2, 2));
    const QString firstSave = folder.filePath("new.kvs");
    chosenPath.Answer(firstSave);
    PressKeys(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(chosenPath.TakeAskCount(), 1);
    EXPECT_EQ(FileBytes(firstSave), BoardFingerprint());
    EXPECT_EQ(frame->windowTitle(), "new.kvs[*] - " + TITLE);
}

struct AskCase {
    const char* name;
    std::function<void(DocumentTest&)> before;  // what the board holds
    bool asks;
};

// Closing, loading, a new puzzle and a size change ask first when the board
// holds changes not saved; not when it holds what its file holds, nothing at
// all, or only a new puzzle no one has played yet.
TEST_F(DocumentTest, OnlyUnsavedWorkIsOfferedForSaving)
{
    // Sizes the size dialog takes as they are.
    const auto eightByEight = [] {
        StartBoard(8, 8);
        PlaceDots({{2, 2, DOT_WHITE}});
        board.editMode = MODE_SOLVE;
    };
    const QString puzzle = PuzzleFile("puzzle.kvs", eightByEight);
    const QString other = PuzzleFile("other.kvs", [] { StartBoard(6, 7); });
    const auto dot = [](DocumentTest& t) { ClickBoard(t.view, Qt::LeftButton, LatticePixel(2, 2)); };
    const auto move = [](DocumentTest& t) { ClickBoard(t.view, Qt::LeftButton, LatticePixel(3, 2)); };
    const auto loaded = [&](DocumentTest& t) { t.view->LoadPuzzle(puzzle); };
    const auto newPuzzle = [](DocumentTest& t) {
        const auto answer = OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
        t.Item(QStringLiteral("新しい問題(&N)..."))->trigger();
    };
    const AskCase cases[] = {
        {"the empty start", [](DocumentTest&) {}, false},
        {"a dot placed", dot, true},
        {"a dot placed and taken back", [&](DocumentTest& t) { dot(t); t.view->OnUndo(); }, false},
        {"a file just loaded", loaded, false},
        {"a file loaded and played", [&](DocumentTest& t) { loaded(t); move(t); }, true},
        {"a new puzzle", newPuzzle, false},
        {"a new puzzle played", [&](DocumentTest& t) { newPuzzle(t); move(t); }, true},
        {"everything cleared", [&](DocumentTest& t) {
             dot(t);
             ClickBoard(t.view, Qt::LeftButton, {26 * 10 + 114, 118});  // 全クリア
         }, false},
    };
    struct Action {
        const char* name;
        std::function<void(DocumentTest&)> run;
    };
    const Action actions[] = {
        {"load", [&](DocumentTest& t) { t.view->LoadPuzzle(other); }},
        {"close", [](DocumentTest& t) { t.frame->close(); }},
        {"size change", [](DocumentTest& t) {
             const auto answer = OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
             t.frame->menuBar()->actions().at(2)->trigger();
         }},
        {"new puzzle", newPuzzle},
    };
    for (const Action& action : actions) {
        for (const AskCase& c : cases) {
            SCOPED_TRACE(std::string(action.name) + " after " + c.name);
            frame = StartProgram();
            view = frame->View();
            c.before(*this);
            const std::string before = BoardFingerprint();
            const SaveQuestionAnswer cancel(QStringLiteral("キャンセル"));
            action.run(*this);
            QTest::qWait(20);
            EXPECT_EQ(cancel.Asked(), c.asks ? 1 : 0);
            if (c.asks) {
                EXPECT_EQ(BoardFingerprint(), before) << "cancelled: nothing happens";
                EXPECT_TRUE(frame->isVisible());
            }
        }
    }
}

// 保存 saves (to the board's file, or asking for a name) and then closes;
// 保存しない closes; キャンセル keeps the window open.
TEST_F(DocumentTest, ClosingWithUnsavedChangesAsks)
{
    const QString path = PuzzleFile("puzzle.kvs", StartTwoRoundPuzzle);
    struct Case {
        const char* answer;
        bool closes;
        bool saved;
    };
    for (const Case& c : {Case{"キャンセル", false, false}, Case{"保存しない", true, false}, Case{"保存", true, true}}) {
        SCOPED_TRACE(c.answer);
        frame = StartProgram();
        view = frame->View();
        view->LoadPuzzle(path);
        const std::string inFile = FileBytes(path);
        ClickBoard(view, Qt::LeftButton, LatticePixel(4, 5));
        const SaveQuestionAnswer answer(QString::fromUtf8(c.answer));
        frame->close();
        EXPECT_EQ(answer.Asked(), 1);
        EXPECT_EQ(frame->isVisible(), !c.closes);
        EXPECT_EQ(FileBytes(path), c.saved ? BoardFingerprint() : inFile);
    }
}

// Loaded and saved files are offered again, newest first, up to 8, also after
// a restart; a file that has gone says so as an unreadable one does and
// leaves the list.
TEST_F(DocumentTest, RecentFilesAreOfferedAgain)
{
    QStringList paths;
    for (int i = 0; i < 9; ++i) {
        paths << PuzzleFile(QStringLiteral("p%1.kvs").arg(i), StartTwoBlockPuzzle);
        view->LoadPuzzle(paths.last());
    }
    chosenPath.Answer(folder.filePath("saved.kvs"));
    view->OnSavePuzzle();

    frame = StartProgram({}, false);  // the profile is kept
    QMenu* recent = Item(QStringLiteral("最近使ったファイル"))->menu();
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->menuAction()->isEnabled());
    emit recent->aboutToShow();
    const QList<QAction*> items = recent->actions();
    ASSERT_EQ(items.size(), 8);
    EXPECT_TRUE(items[0]->text().endsWith("saved.kvs"));
    EXPECT_TRUE(items[1]->text().endsWith("p8.kvs"));
    EXPECT_TRUE(items[7]->text().endsWith("p2.kvs"));

    items[1]->trigger();
    EXPECT_EQ(frame->windowTitle(), "p8.kvs[*] - " + TITLE);
    EXPECT_EQ(board.statusCode, STATUS_NONE);

    ASSERT_TRUE(QFile::remove(paths[7]));
    emit recent->aboutToShow();
    recent->actions()[2]->trigger();  // p7.kvs, gone
    EXPECT_EQ(board.statusCode, STATUS_READ_ERROR);
    emit recent->aboutToShow();
    EXPECT_EQ(recent->actions().size(), 7);
    for (const QAction* item : recent->actions())
        EXPECT_FALSE(item->text().endsWith("p7.kvs"));
}

void Drop(QWidget* target, const QList<QUrl>& urls, bool accepted)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_EQ(enter.isAccepted(), accepted);
    if (!accepted)
        return;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
}

// A .kvs file dropped on the window loads as the load command loads it,
// asking first about unsaved work; other files are not taken.
TEST_F(DocumentTest, DroppedPuzzleFileLoads)
{
    const QString path = PuzzleFile("dropped.kvs", StartTwoBlockPuzzle);
    const QString text = folder.filePath("notes.txt");
    Drop(frame, {QUrl::fromLocalFile(text)}, false);

    ClickBoard(view, Qt::LeftButton, LatticePixel(2, 2));
    const SaveQuestionAnswer discard(QStringLiteral("保存しない"));
    Drop(frame, {QUrl::fromLocalFile(text), QUrl::fromLocalFile(path)}, true);
    EXPECT_EQ(discard.Asked(), 1);
    EXPECT_EQ(BoardFingerprint(), FileBytes(path));
    EXPECT_EQ(frame->windowTitle(), "dropped.kvs[*] - " + TITLE);
}

// A load takes away the earlier board's message and circle, even when the
// file was saved in a solving mode; only what the load itself reports shows.
TEST_F(DocumentTest, ALoadClearsTheOldMessageAndCircle)
{
    const QString path = PuzzleFile("valid.kvs", [] { StartTwoBlockPuzzle(); });
    const QString garbage = folder.filePath("garbage.kvs");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a puzzle");
    file.close();

    view->LoadPuzzle(path);
    QCoreApplication::processEvents();
    const QImage clean = view->viewport()->grab().toImage();

    frame = StartProgram();
    view = frame->View();
    const SaveQuestionAnswer discard(QStringLiteral("保存しない"));
    board.statusCode = STATUS_INVALID;  // as a contradiction leaves it
    board.markX = 4;
    board.markY = 4;
    ClickBoard(view, Qt::LeftButton, LatticePixel(4, 4));
    board.statusCode = STATUS_INVALID;
    Settle(frame);
    const QImage marked = view->viewport()->grab().toImage();
    ASSERT_TRUE(MessageLineShowsText(marked));
    ASSERT_EQ(marked.pixel(LatticePixel(4, 4) - QPoint(13, 0)), qRgb(255, 0, 0)) << "the circle's leftmost point";

    view->LoadPuzzle(path);
    QCoreApplication::processEvents();
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    EXPECT_TRUE(view->viewport()->grab().toImage() == clean) << "not the picture of the file alone";

    // A failed load's message stays until the next click.
    view->LoadPuzzle(garbage);
    EXPECT_EQ(board.statusCode, STATUS_READ_ERROR);
    QCoreApplication::processEvents();
    EXPECT_TRUE(MessageLineShowsText(view->viewport()->grab().toImage()));
    ClickBoard(view, Qt::LeftButton, LatticePixel(6, 3));
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    QCoreApplication::processEvents();
    EXPECT_FALSE(MessageLineShowsText(view->viewport()->grab().toImage()));
}

}  // namespace
