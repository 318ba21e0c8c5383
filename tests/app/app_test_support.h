// Helpers for driving the real program window in tests.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/korvel_view.h"
#include "app/main_frame.h"

// Starts the program as it starts for a user, on a fresh default board and
// (unless told to keep the one the last run left) with an empty profile, and
// waits until the window has taken the board's size. `commandLine` is what
// main() hands on: the program's name, then arguments.
CMainFrame* StartProgram(const QStringList& commandLine = {}, bool freshProfile = true);

// Takes in whatever the test changed in the board as the view takes in a
// command's change (the window fits a pending layout, the journal records
// it), then lets queued work, paints and window resizes run until the
// window has taken its size.
void Settle(CMainFrame* frame);

// Lets the event loop run until the tool's work in progress, if any, has
// ended and shown what it found.
void WaitForTool(CKorvelView* view);

// Puts a fixture on the board and lets the window take it in as it takes in
// a load: fitted to the board, the change recorded.
void ShowFixture(CMainFrame* frame, const std::function<void()>& fixture);

// Saves the board the fixture makes (with its layout steady, as after a
// paint) to `path`, and puts back the board as it was.
QString WritePuzzleFile(const QString& path, const std::function<void()>& fixture);

// Whether the message line (yellow on teal from (30, 30)) shows any text; a
// blank line is teal.
bool MessageLineShowsText(const QImage& picture);

// A click at a point in board coordinates (view pixels plus scroll position).
void ClickBoard(CKorvelView* view, Qt::MouseButton button, QPoint boardPoint);

// The pixel on which lattice position (x, y) is drawn.
QPoint LatticePixel(int x, int y);

// The whole puzzle state as the puzzle file stores it: equal fingerprints
// mean nothing a user could see or save has changed.
std::string BoardFingerprint();

// Runs `action` from the event loop of the next modal window to open (not
// the one open now). Keep the result alive until that window has closed.
std::unique_ptr<QTimer> OnNextModal(std::function<void(QWidget*)> action);

// While it lives, answers every "変更を保存しますか？" with the button of
// the text given ("保存", "保存しない" or "キャンセル"), and counts them.
class SaveQuestionAnswer {
public:
    explicit SaveQuestionAnswer(const QString& button);
    int Asked() const { return *asked; }

private:
    std::shared_ptr<int> asked;
    std::unique_ptr<QTimer> watch;
};

// While it lives, the load and save commands' question for a file is
// answered with the path given (empty: cancelled), and counted.
class PuzzlePathAnswer {
public:
    explicit PuzzlePathAnswer(const QString& path = {});
    ~PuzzlePathAnswer();
    PuzzlePathAnswer(const PuzzlePathAnswer&) = delete;
    PuzzlePathAnswer& operator=(const PuzzlePathAnswer&) = delete;
    void Answer(const QString& path);
    // How often the question came since the last call.
    int TakeAskCount();
};

// Answers the next message box with OK and hands back its text; empty when
// none opened.
class MessageBoxCatcher {
public:
    MessageBoxCatcher();
    const QString& Text() const { return *text; }

private:
    std::shared_ptr<QString> text;
    std::unique_ptr<QTimer> watch;
};

// The program's window, started fresh for each test, with its board view.
// A test that sends keys asks for the window to be active as well.
class WindowTest : public testing::Test {
public:
    void SetUp() override
    {
        frame = StartProgram();
        ASSERT_NE(frame, nullptr);
        view = frame->View();
        if (activate) {
            frame->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        }
    }

    void Use(const std::function<void()>& fixture) { ShowFixture(frame, fixture); }

    CMainFrame* frame = nullptr;
    CKorvelView* view = nullptr;

protected:
    explicit WindowTest(bool activate = false) : activate(activate) {}

private:
    bool activate;
};
