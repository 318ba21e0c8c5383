// render and print: the two commands that paint, on Qt's offscreen platform
// so that no display is needed.
#include <QGuiApplication>
#include <QImage>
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

} // namespace

int RunRender(const CliArgs& args, std::ostream&, std::ostream& err)
{
    if (args.size() != 2)
        return UsageError("render", "expects IN and OUT.png", err);
    if (!LoadForCli(args[0], err))
        return EXIT_FILE;
    StartGuiOnce();
    const QImage image = RenderBoardImage();
    if (!image.save(QString::fromStdString(args[1]), "PNG")) {
        err << "korvel-cli render: cannot write " << args[1] << '\n';
        return EXIT_FILE;
    }
    return EXIT_OK;
}

int RunPrint(const CliArgs& args, std::ostream&, std::ostream& err)
{
    if (args.size() != 2)
        return UsageError("print", "expects IN and OUT.pdf", err);
    if (!LoadForCli(args[0], err))
        return EXIT_FILE;
    StartGuiOnce();
    QPdfWriter writer(QString::fromStdString(args[1]));
    // No margins: the whole A4 sheet is the printable area, so the board
    // lands where it would on a printer that can print to the edge.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        err << "korvel-cli print: cannot write " << args[1] << '\n';
        return EXIT_FILE;
    }
    PaintPrintedPage(painter, writer);
    painter.end();
    return EXIT_OK;
}
