// render and print: the two commands that paint, on Qt's offscreen platform
// so that no display is needed.
#include <QGuiApplication>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <ostream>

#include "app/qtcanvas/board_image.h"
#include "app/qtcanvas/qt_page_canvas.h"
#include "cli_commands.h"

namespace {

// Fonts and images need a GUI application, though nothing is shown.
void StartGuiOnce()
{
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "korvel-cli";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

// The common start of both commands: IN loaded into the board, the GUI up.
// Returns EXIT_OK or the exit status of the failure.
int LoadInputAndStartGui(const char* command, const char* outName, const CliArgs& args, std::ostream& err)
{
    if (args.size() != 2)
        return UsageError(command, std::string("expects IN and ") + outName, err);
    if (!LoadForCli(command, args[0], err))
        return EXIT_FILE;
    StartGuiOnce();
    return EXIT_OK;
}

} // namespace

int RunRender(const CliArgs& args, std::ostream&, std::ostream& err)
{
    if (const int status = LoadInputAndStartGui("render", "OUT.png", args, err); status != EXIT_OK)
        return status;
    QImageWriter png(QString::fromStdString(args[1]), "png");
    if (!png.write(RenderBoardImage())) {
        return FileError("render", args[1] + ": " + png.errorString().toStdString(), err);
    }
    return EXIT_OK;
}

int RunPrint(const CliArgs& args, std::ostream&, std::ostream& err)
{
    if (const int status = LoadInputAndStartGui("print", "OUT.pdf", args, err); status != EXIT_OK)
        return status;
    QPdfWriter writer(QString::fromStdString(args[1]));
    // No margins: the whole A4 sheet is the printable area, so the board
    // lands where it would on a printer that can print to the edge.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        // QPdfWriter keeps the system's reason to itself.
        return FileError("print", args[1] + ": cannot be opened for writing", err);
    }
    PaintPrintedPage(painter, writer);
    painter.end();
    return EXIT_OK;
}
