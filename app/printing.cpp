/*
 * Each dialog works on the caller's QPrinter, so choices made in one carry over to the next.
 * Printing and preview both draw through PrintPuzzlePage.
 */
#include "app/printing.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/dialog_frame.h"
#include "app/message_box.h"
#include "app/qtcanvas/qt_page_canvas.h"

bool PrintPuzzlePage(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PaintPrintedPage(painter, printer);
    return painter.end();
}

void PrintPuzzle(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    UseDialogFrame(&dialog);
    // Cancelling skips the printing, and so the message as well.
    if (dialog.exec() == QDialog::Accepted && !PrintPuzzlePage(printer))
        ShowMessage(parent, QMessageBox::Warning, QStringLiteral("印刷できませんでした。"));
}

void PreviewPuzzle(QPrinter& printer, QWidget* parent)
{
    QPrintPreviewDialog preview(&printer, parent);
    UseDialogFrame(&preview);
    // The preview emits this whenever it needs its pages again, such as after a change of
    // orientation, so the page is redrawn each time.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [](QPrinter* target) { PrintPuzzlePage(*target); });
    preview.exec();
}

void SetUpPrinter(QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    UseDialogFrame(&dialog);
    dialog.exec();
}
