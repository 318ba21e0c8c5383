// Printing the board: the print and preview commands and the printer set-up,
// all drawing the one page that PaintPrintedPage describes, on the printer
// the set-up chose.
#pragma once

class QPrinter;
class QWidget;

// The print dialog, then the page on the printer chosen there; a job the
// printer refuses is reported in a message.
void PrintPuzzle(QPrinter& printer, QWidget* parent);

// The page in a preview window, from which it can be printed too.
void PreviewPuzzle(QPrinter& printer, QWidget* parent);

// Chooses the paper and its orientation for later printing; prints nothing.
void SetUpPrinter(QPrinter& printer, QWidget* parent);

// Draws the board's page on `printer` as one printed document; false when
// the printer would not start the job.
bool PrintPuzzlePage(QPrinter& printer);
