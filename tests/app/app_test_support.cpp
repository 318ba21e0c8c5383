/*
 * Drives the real window from test code by working on the one global board that the program and
 * the fixtures share. A test starts the program, changes the board through a fixture or a click,
 * and settles the window before it checks anything. Modal dialogs block the code that opened them,
 * so their answers are set up beforehand: timers that poll for the dialog from its own event loop,
 * or a replaced path prompt.
 */
#include "app_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <utility>

#include "app/korvel_app.h"
#include "app/puzzle_path_prompt.h"
#include "board/board_state.h"
#include "io/puzzle_file.h"
#include "render/window_layout.h"

CMainFrame* StartProgram(const QStringList& commandLine, bool freshProfile)
{
    // The board is global and outlives each start, so without this the last test's puzzle would
    // carry over.
    board = BoardState{};
    if (freshProfile)
        QSettings().clear();
    auto* app = static_cast<CKorvelApp*>(QApplication::instance());
    if (!app->InitInstance(commandLine))
        return nullptr;
    CMainFrame* frame = app->MainFrame();
    if (!QTest::qWaitForWindowExposed(frame))
        return nullptr;
    Settle(frame);
    return frame;
}

void Settle(CMainFrame* frame)
{
    frame->View()->BoardChanged();
    // A test that waits in vain fails on what it then checks.
    const ViewSize size = MainWindowSize(board.boardWidth, board.boardHeight);
    (void)QTest::qWaitFor(
        [&] { return frame->frameGeometry().size() == QSize(size.width, size.height); }, 2000);
    QCoreApplication::processEvents();
}

void WaitForTool(CKorvelView* view)
{
    // A test that waits in vain fails on what it then checks.
    (void)QTest::qWaitFor([view] { return !view->ToolRunning(); }, 10000);
}

void ShowFixture(CMainFrame* frame, const std::function<void()>& fixture)
{
    fixture();
    // Set after the fixture, so that whatever stage it left, the window still refits.
    board.layoutStage = LAYOUT_RESIZE;
    Settle(frame);
}

QString WritePuzzleFile(const QString& path, const std::function<void()>& fixture)
{
    const auto kept = std::make_unique<BoardState>(board);
    fixture();
    board.layoutStage = LAYOUT_STEADY;
    SavePuzzleFile(path.toStdString(), board);
    board = *kept;
    return path;
}

bool MessageLineShowsText(const QImage& picture)
{
    for (int y = 30; y < 48; ++y)
        for (int x = 30; x < 30 + 308; ++x)
            if (picture.pixel(x, y) == qRgb(255, 255, 0))
                return true;
    return false;
}

void ClickBoard(CKorvelView* view, Qt::MouseButton button, QPoint boardPoint)
{
    // With the view scrolled down by 100, board point (64, 1025) is clicked at viewport point (64,
    // 925).
    const QPoint scroll(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    QTest::mouseClick(view->viewport(), button, Qt::NoModifier, boardPoint - scroll);
}

// Position (4, 5) gives pixel (64, 102).
QPoint LatticePixel(int x, int y) { return {13 * x + 12, 13 * y + 37}; }

std::string BoardFingerprint() { return EncodePuzzle(board); }

std::unique_ptr<QTimer> OnNextModal(std::function<void(QWidget*)> action)
{
    // Remembered so that an action set up while one dialog is open waits for the next one.
    QWidget* openNow = QApplication::activeModalWidget();
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    QTimer* watch = timer.get();
    QObject::connect(watch, &QTimer::timeout, [watch, openNow, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == openNow || !modal->isVisible())
            return;
        // Stopped first: an action that runs the event loop would otherwise be called again for
        // the same dialog.
        watch->stop();
        action(modal);
    });
    watch->start();
    return timer;
}

SaveQuestionAnswer::SaveQuestionAnswer(const QString& button)
    : asked(std::make_shared<int>(0)), watch(std::make_unique<QTimer>())
{
    watch->setInterval(5);
    // The timer keeps running after an answer, so later questions are answered and counted too.
    QObject::connect(watch.get(), &QTimer::timeout, [asked = asked, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->text() != QStringLiteral("変更を保存しますか？"))
            return;
        for (QAbstractButton* choice : box->buttons()) {
            if (choice->text() == button) {
                ++*asked;
                choice->click();
                return;
            }
        }
    });
    watch->start();
}

namespace {

// Shared by every PuzzlePathAnswer, since the replacement prompt is a plain function with no
// object to ask.
QString answeredPath;
int pathAskCount = 0;

QString AnswerWithPath(QWidget*, PuzzleFileAction)
{
    ++pathAskCount;
    return answeredPath;
}

}  // namespace

PuzzlePathAnswer::PuzzlePathAnswer(const QString& path)
{
    Answer(path);
    pathAskCount = 0;
    askPuzzlePath = AnswerWithPath;
}

PuzzlePathAnswer::~PuzzlePathAnswer() { askPuzzlePath = AskPuzzlePathWithDialog; }

void PuzzlePathAnswer::Answer(const QString& path) { answeredPath = path; }

int PuzzlePathAnswer::TakeAskCount() { return std::exchange(pathAskCount, 0); }

MessageBoxCatcher::MessageBoxCatcher() : text(std::make_shared<QString>())
{
    // The text is shared with the timer's callback, which fills it in while the box is still open.
    watch = OnNextModal([text = text](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            *text = box->text();
        qobject_cast<QDialog*>(modal)->done(QDialog::Accepted);
    });
}
