// korvel-cli render and print, run in-process on files in a temporary folder.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "io/puzzle_file.h"
#include "support/board_fixture.h"
#include "support/cli_run.h"

namespace {

namespace fs = std::filesystem;

// A saved 8 x 6 puzzle with a shaded cell, as a file on disk.
std::string SavedPuzzle()
{
    // Goes through the shared global board, so whatever a test had set up there is lost. The file
    // stays on disk, and the calling test removes it.
    StartBoard(8, 6);
    board.lattice[2][2] = {CELL_BLACK, DOT_BLACK, 1};
    board.editMode = MODE_SOLVE;
    const std::string path = TempPath("puzzle.kvs");
    SavePuzzleFile(path, board);
    StartBoard(10, 10);  // the command must take the board from the file
    return path;
}

TEST(CliRender, WritesThePictureTheSizeOfTheScrollableArea)
{
    const std::string in = SavedPuzzle();
    const std::string out = TempPath("puzzle.png");
    const CliRun run = RunCli(RunRender, {in, out});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    const QImage image(QString::fromStdString(out));
    ASSERT_FALSE(image.isNull());
    // The size for 8 by 6. A command that painted the 10 by 10 board left in memory would give
    // another size and show no shaded cell.
    EXPECT_EQ(image.size(), QSize(400, 310));
    // Cell (2, 2) starts at (25, 50), so this point is 3 pixels in: past the frame's wall strip
    // and before the dot, which starts at (33, 58).
    EXPECT_EQ(image.pixel(28, 53), qRgb(128, 128, 128)) << "the shaded cell";
    EXPECT_EQ(image.pixel(24, 60), qRgb(0, 0, 0)) << "the frame";
    fs::remove(in);
    fs::remove(out);
}

TEST(CliPrint, WritesAOnePagePdf)
{
    const std::string in = SavedPuzzle();
    const std::string out = TempPath("puzzle.pdf");
    const CliRun run = RunCli(RunPrint, {in, out});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    std::ifstream file(out, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // rfind with position 0 can match at the very start alone, so this is a test for the prefix.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    size_t pages = 0;
    // The search text also matches "/Type /Pages", the node of the page tree that lists the pages.
    // Comparing 12 characters, one more than were searched for, leaves those out of the count.
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_EQ(pages, 1u);
    fs::remove(in);
    fs::remove(out);
}

TEST(CliRenderAndPrint, FailuresExitWithTheirCodes)
{
    const std::string in = SavedPuzzle();
    // The parent folder doesn't exist, so the output can't be created there.
    const std::string noFolder = TempPath("no-such-folder") + "/out";
    const std::pair<CliRunner, std::string> commands[] = {{RunRender, "render"}, {RunPrint, "print"}};
    for (const auto& [command, name] : commands) {
        SCOPED_TRACE(name);
        // Both commands take exactly two paths, input and output; one or three are a usage error.
        EXPECT_EQ(RunCli(command, {in}).status, EXIT_USAGE);
        EXPECT_EQ(RunCli(command, {in, "a", "b"}).status, EXIT_USAGE);
        // File errors: one line "korvel-cli COMMAND: PATH: reason".
        const std::string missingPath = TempPath("missing.kvs");
        const CliRun missing = RunCli(command, {missingPath, TempPath("out")});
        EXPECT_EQ(missing.status, EXIT_FILE);
        // The message must name the file at fault: the input here, and the output in the
        // unwritable case, where the input is readable.
        EXPECT_EQ(missing.err.rfind("korvel-cli " + name + ": " + missingPath + ": ", 0), 0u) << missing.err;
        const CliRun unwritable = RunCli(command, {in, noFolder});
        EXPECT_EQ(unwritable.status, EXIT_FILE);
        EXPECT_EQ(unwritable.err.rfind("korvel-cli " + name + ": " + noFolder + ": ", 0), 0u) << unwritable.err;
        // One newline means one line of output, so a failed write isn't reported a second time.
        EXPECT_EQ(std::count(unwritable.err.begin(), unwritable.err.end(), '\n'), 1) << unwritable.err;
    }
    fs::remove(in);
}

} // namespace
