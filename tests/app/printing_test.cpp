// The print commands end in one page drawn on the chosen printer.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/printing.h"
#include "board/board_state.h"
#include "interaction/interaction.h"

namespace {

TEST(PrintingTest, PrintsOnePageToPdfPrinter)
{
    board = BoardState{};
    ResetBoard(board);
    CreationClick(BUTTON_LEFT, 2, 2);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // PDF output needs no installed printer, so the real printing path runs on any machine.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("page.pdf"));

    ASSERT_TRUE(PrintPuzzlePage(printer));

    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Matches a page object, "/Type /Page", but not the "/Type /Pages" node that groups them,
    // which would make one page count as two.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
    // Latin-1 turns each byte into one character, so the compressed parts of the file cannot upset
    // the search.
    EXPECT_EQ(QString::fromLatin1(bytes).count(page), 1);
}

}  // namespace
