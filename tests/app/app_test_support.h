// Helpers for driving the real program window in tests.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/korvel_view.h"
#include "app/main_frame.h"

// Starts the program as it starts for a user, on a fresh default board, and
// waits until the first paint has fitted the window to the board.
// `commandLine` is what main() hands on: the program's name, then arguments.
CMainFrame* StartProgram(const QStringList& commandLine = {});

// Lets queued work, paints and window resizes run until the board has no
// layout pending and the window has taken its size.
void Settle(CMainFrame* frame);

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
