// Asks the user for a puzzle file to load or to save. The question goes
// through a replaceable function so that tests can answer it with a path of
// their own instead of a modal file dialog.
#pragma once

#include <QString>

class QWidget;

enum class PuzzleFileAction { Load, Save };

// The chosen full path, or an empty string when the user cancelled.
using PuzzlePathPrompt = QString (*)(QWidget* parent, PuzzleFileAction action);

// The standard file dialog: "Data Files (*.kvs)", the suffix kvs added to a
// name typed without one, and a question before an existing file is replaced.
QString AskPuzzlePathWithDialog(QWidget* parent, PuzzleFileAction action);

// What the load and save commands call; AskPuzzlePathWithDialog unless a
// test put something else here.
extern PuzzlePathPrompt askPuzzlePath;
