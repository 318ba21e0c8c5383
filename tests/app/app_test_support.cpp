#include "app_test_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>

#include "app/korvel_app.h"
#include "board/board_state.h"
#include "io/puzzle_file.h"
#include "render/window_layout.h"

CMainFrame* StartProgram(const QStringList& commandLine)
{
    board = BoardState{};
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
    frame->View()->viewport()->update();
    // A test that waits in vain fails on what it then checks.
    (void)QTest::qWaitFor([] { return board.layoutStage == LAYOUT_STEADY; }, 2000);
    const ViewSize size = MainWindowSize(board.boardWidth, board.boardHeight);
    (void)QTest::qWaitFor(
        [&] { return frame->frameGeometry().size() == QSize(size.width, size.height); }, 2000);
    QCoreApplication::processEvents();
}

void ClickBoard(CKorvelView* view, Qt::MouseButton button, QPoint boardPoint)
{
    const QPoint scroll(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    QTest::mouseClick(view->viewport(), button, Qt::NoModifier, boardPoint - scroll);
}

QPoint LatticePixel(int x, int y) { return {13 * x + 12, 13 * y + 37}; }

std::string BoardFingerprint() { return EncodePuzzle(board); }

std::unique_ptr<QTimer> OnNextModal(std::function<void(QWidget*)> action)
{
    QWidget* openNow = QApplication::activeModalWidget();
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    QTimer* watch = timer.get();
    QObject::connect(watch, &QTimer::timeout, [watch, openNow, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == openNow || !modal->isVisible())
            return;
        watch->stop();
        action(modal);
    });
    watch->start();
    return timer;
}

MessageBoxCatcher::MessageBoxCatcher() : text(std::make_shared<QString>())
{
    watch = OnNextModal([text = text](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            *text = box->text();
        qobject_cast<QDialog*>(modal)->done(QDialog::Accepted);
    });
}
