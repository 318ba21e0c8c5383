/*
 * Checks the puzzle file format and the behaviour of saving and loading on a real file system.
 * EncodePuzzle turns a board into bytes, SavePuzzleFile writes them, and LoadPuzzleFile reads them
 * back into a board or refuses them. Most round trips start the shared board at another size
 * between save and load, so that values left in memory cannot pass for loaded ones. Refused files
 * are made by spoiling either a board before encoding or its bytes afterwards. The remaining tests
 * cover failed saves, links, permissions, long names and leftover temporaries, inside a folder
 * that the fixture creates and deletes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>

#include "interaction/interaction.h"
#include "io/puzzle_file.h"
#include "support/board_fixture.h"

namespace {

namespace fs = std::filesystem;

// Builds the string byte by byte because a string made from a literal would end at the first zero
// byte, and the stored form begins with one.
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

// Undoes the line feed expansion without using the loader, so the encoder is checked on its own.
// Only a carriage return directly before a line feed goes: 13 13 10 becomes 13 10, keeping the
// first 13 as data.
std::string WithoutCarriageReturns(const std::string& stored)
{
    std::string s;
    for (size_t i = 0; i < stored.size(); ++i)
        if (!(stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n'))
            s += stored[i];
    return s;
}

class PuzzleFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir_ = fs::path(testing::TempDir()) / ("korvel-io-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    std::string WriteFile(const std::string& name, const std::string& bytes) const
    {
        const std::string path = PathOf(name);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test reads the path. Binary mode keeps bytes 13 and 10 as they are.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path dir_;
};

// A board that uses every kind of field the file stores.
void StartWorkedBoard(int width, int height)
{
    StartBoard(width, height);
    // DOT_CLOSED is added to a colour; on its own it is a value the loader refuses.
    PlaceDots({{2, 2, DOT_WHITE + DOT_CLOSED}, {5, 7, DOT_BLACK}, {2 * width, 2 * height, DOT_BLACK + DOT_CLOSED}});
    board.lattice[2][2].state = CELL_WHITE;
    board.lattice[2][2].owner = 1;
    // For a 6 x 6 board this is 11 * 11 = 121. The refusal test uses 122 as the first id too
    // large.
    board.lattice[4][2].owner = (2 * width - 1) * (2 * height - 1);  // the largest region id
    board.lattice[3][2].state = NODE_OPEN;
    board.lattice[4][3].state = NODE_WALL;
    board.editMode = MODE_SOLVE_EDITED;
    board.openCellCount = width * height - 1;
    // The two moves agree with the marks above: edge (3, 2) went from empty to open, and edge (4,
    // 3) from open to wall. Taking back the second must therefore give an open edge.
    board.historyCount = 2;
    board.histX[0] = 3;
    board.histY[0] = 2;
    board.histOld[0] = NODE_EMPTY;
    board.histX[1] = 4;
    board.histY[1] = 3;
    board.histOld[1] = NODE_OPEN;
    board.histX[150] = 77;  // a stale entry is stored too, whatever it holds
    board.histOld[150] = 200;
}

// Where the owner pair of node (x, y) lies in the stored form of a board
// whose header holds no line feed.
size_t OwnerOffset(const BoardState& b, int x, int y) { return 8 + 4 * (x * (2 * b.boardHeight + 3) + y) + 2; }

TEST_F(PuzzleFileTest, FreshTenByTenBoardHasTheKnownStoredForm)
{
    StartBoard(10, 10);
    PlaceDots({{2, 2, DOT_WHITE}});
    const std::string stored = EncodePuzzle(board);
    // The header takes 8 bytes, the 23 * 23 nodes 4 bytes each (2116), the history 200 * 3 = 600
    // and the trailer 4 line feeds, 2728 in all. Six line feeds, from width, height and trailer,
    // each gain a carriage return: 2734.
    ASSERT_EQ(stored.size(), 2734u);
    // Width and height are both byte 10 and so are stored as 13 10. The text after them is the
    // open cell pair "00", the move count pair "00" and the first node, "1000".
    EXPECT_EQ(stored.substr(0, 14), Bytes({0, 2, 13, 10, 13, 10}) + "00001000");
    EXPECT_EQ(stored.substr(stored.size() - 8), Bytes({13, 10, 13, 10, 13, 10, 13, 10}));
    const std::string logical = WithoutCarriageReturns(stored);
    // Nodes are stored column by column, 2 * 10 + 3 = 23 to a column, as a state, a dot and two
    // owner characters. The carriage returns must be gone first, or the offsets would shift.
    auto node = [&](int x, int y) { return logical.substr(8 + 4 * (x * 23 + y), 4); };
    EXPECT_EQ(node(1, 1), "2000");
    EXPECT_EQ(node(2, 2), "0100");
    EXPECT_EQ(node(22, 22), "1000");
}

// A number is split into hundreds and remainder, each added to the character '0'. So 950 gives 48
// + 9 = 57, which is '9', and 48 + 50 = 98.
TEST_F(PuzzleFileTest, NumberPairsUseTheHundredsSplit)
{
    StartBoard(25, 38);
    board.openCellCount = 950;
    const std::string stored = EncodePuzzle(board);
    EXPECT_EQ(stored.substr(4, 2), Bytes({'9', 98}));
}

TEST_F(PuzzleFileTest, SaveThenLoadReproducesEveryStoredField)
{
    // The sizes include awkward bytes: 10 is a line feed, 13 followed by 10 is stored as 13 13 10,
    // and 26 ends a file for some text readers. 48 is the largest side accepted.
    for (const auto& [w, h] : {std::pair{10, 10}, {13, 10}, {6, 6}, {25, 38}, {26, 26}, {48, 2}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        StartWorkedBoard(w, h);
        const BoardState saved = board;
        const std::string path = PathOf("worked.kvs");
        SavePuzzleFile(path, board);

        // The board gets another size, message and mark, so the checks below can tell loaded
        // fields from those a load leaves alone.
        StartBoard(7, 7);
        board.statusCode = STATUS_UNSOLVABLE;
        board.markX = 9;
        ASSERT_TRUE(LoadPuzzleFile(path, board));
        EXPECT_EQ(board.editMode, saved.editMode);
        // The stage is set by the load itself, not compared with the saved board.
        EXPECT_EQ(board.layoutStage, LAYOUT_RESIZE);
        EXPECT_EQ(board.boardWidth, w);
        EXPECT_EQ(board.boardHeight, h);
        EXPECT_EQ(board.openCellCount, saved.openCellCount);
        EXPECT_EQ(board.historyCount, saved.historyCount);
        // The whole arrays are compared, so the stale entry 150 must survive as well.
        EXPECT_EQ(board.histX, saved.histX);
        EXPECT_EQ(board.histY, saved.histY);
        EXPECT_EQ(board.histOld, saved.histOld);
        // The range runs from the outside ring at 0 to the one at 2 * w + 2, frame included.
        for (int x = 0; x <= 2 * w + 2; ++x) {
            for (int y = 0; y <= 2 * h + 2; ++y) {
                const LatticeNode& got = board.lattice[x][y];
                const LatticeNode& want = saved.lattice[x][y];
                ASSERT_TRUE(got.state == want.state && got.dot == want.dot && got.owner == want.owner)
                    << "node (" << x << ", " << y << ")";
            }
        }
        // A load keeps the message and the mark.
        EXPECT_EQ(board.statusCode, STATUS_UNSOLVABLE);
        EXPECT_EQ(board.markX, 9);
    }
}

// Height 13 is followed by the character '0', not by a line feed, so the loader must keep it.
TEST_F(PuzzleFileTest, ByteTwentySixIsDataAndALoneCarriageReturnStays)
{
    StartBoard(26, 13);  // width byte 26, height byte 13 before the pair "00"
    const std::string path = PathOf("wide.kvs");
    SavePuzzleFile(path, board);
    StartBoard(6, 6);
    ASSERT_TRUE(LoadPuzzleFile(path, board));
    EXPECT_EQ(board.boardWidth, 26);
    EXPECT_EQ(board.boardHeight, 13);
}

TEST_F(PuzzleFileTest, ABoardClearedWithMovesStillRecordedLoads)
{
    // Clearing the board empties the history entries but keeps the count, so
    // the program itself writes files whose counted entries name (0, 0).
    StartWorkedBoard(6, 6);
    ResetBoard(board);
    // Guards the premise of the test: without counted moves, the load below would show nothing.
    ASSERT_EQ(board.historyCount, 2);
    const std::string path = PathOf("cleared.kvs");
    SavePuzzleFile(path, board);
    StartBoard(10, 10);
    EXPECT_TRUE(LoadPuzzleFile(path, board));
    EXPECT_EQ(board.boardWidth, 6);
    EXPECT_EQ(board.historyCount, 2);
    EXPECT_EQ(board.editMode, MODE_CREATE);
}

TEST_F(PuzzleFileTest, TheLargestValuesTheProgramWritesSurviveARoundTrip)
{
    StartWorkedBoard(48, 48);
    // 9025 is stored as 48 + 90 = 138 and 48 + 25 = 73. Bytes above 127 occur, so the loader has
    // to read them as unsigned.
    board.lattice[96][96].owner = 95 * 95;
    board.openCellCount = 48 * 48;
    board.histOld[199] = 255;  // stale entries are bytes, whatever they hold
    const std::string stored = EncodePuzzle(board);
    const std::string path = WriteFile("largest.kvs", stored);
    StartBoard(6, 6);
    ASSERT_TRUE(LoadPuzzleFile(path, board));
    // A load leaves the stage at LAYOUT_RESIZE, so it is set back before the two encodings are
    // compared.
    board.layoutStage = LAYOUT_STEADY;
    EXPECT_EQ(EncodePuzzle(board), stored);
}

TEST_F(PuzzleFileTest, StaleMovesOutsideTheSolvingModesLoadWhateverTheyHold)
{
    // The program writes such files: creation mode after a cleared board, or
    // auto-solved mode after moves; neither mode takes a move back.
    for (const int8_t mode : {MODE_CREATE, MODE_AUTO_SOLVED}) {
        SCOPED_TRACE(int(mode));
        StartWorkedBoard(6, 6);
        board.editMode = mode;
        // In the solving modes either of these two entries makes the loader refuse the file,
        // because an undo would use them.
        board.histX[0] = 0;
        board.histOld[1] = 200;
        const std::string path = PathOf("stale.kvs");
        SavePuzzleFile(path, board);
        StartBoard(10, 10);
        ASSERT_TRUE(LoadPuzzleFile(path, board));
        EXPECT_EQ(board.editMode, mode);
        EXPECT_EQ(board.historyCount, 2);
    }
}

// Counted moves belong with MODE_SOLVE_EDITED, the mode in which the action button takes one back.
// The loader therefore raises MODE_SOLVE to it when moves are present.
TEST_F(PuzzleFileTest, SolvingModeWithMovesLeftOverLoadsReadyToTakeThemBack)
{
    StartWorkedBoard(6, 6);
    board.editMode = MODE_SOLVE;
    const std::string path = PathOf("leftover.kvs");
    SavePuzzleFile(path, board);
    StartBoard(10, 10);
    ASSERT_TRUE(LoadPuzzleFile(path, board));
    EXPECT_EQ(board.editMode, MODE_SOLVE_EDITED);
    EXPECT_EQ(board.historyCount, 2);
    // 1つ戻る restores the open mark that the second move replaced.
    PressActionButton(nullptr);
    EXPECT_EQ(board.lattice[4][3].state, NODE_OPEN);
    EXPECT_EQ(board.historyCount, 1);
}

TEST_F(PuzzleFileTest, AFileEndingRightAfterTheHistoryLoads)
{
    StartWorkedBoard(6, 6);
    std::string stored = EncodePuzzle(board);
    // The trailer is four line feeds, each with its carriage return, so 8 bytes. Cutting 20 bytes,
    // as the refusal test does, reaches 12 bytes into the history and is refused.
    stored.resize(stored.size() - 8);
    const std::string path = WriteFile("no-trailer.kvs", stored);
    StartBoard(10, 10);
    EXPECT_TRUE(LoadPuzzleFile(path, board));
    EXPECT_EQ(board.boardWidth, 6);
}

// A file made unacceptable in one of two ways. An edit left empty must not be called, since an
// empty std::function throws; the loop tests each one first.
struct RefusedFile {
    const char* name;
    std::function<void(BoardState&)> editBoard;   // before encoding
    std::function<void(std::string&)> editBytes;  // after encoding
};

TEST_F(PuzzleFileTest, RefusedFilesChangeNothingButTheMessage)
{
    const RefusedFile cases[] = {
        {"empty", {}, [](std::string& s) { s.clear(); }},
        {"cut in the header", {}, [](std::string& s) { s.resize(5); }},
        {"cut in the lattice", {}, [](std::string& s) { s.resize(400); }},
        {"cut in the history", {}, [](std::string& s) { s.resize(s.size() - 20); }},
        {"width 60", {}, [](std::string& s) { s[2] = 60; }},
        {"width 0", {}, [](std::string& s) { s[2] = 0; }},
        {"height 49", {}, [](std::string& s) { s[3] = 49; }},
        {"negative height", {}, [](std::string& s) { s[3] = static_cast<char>(255); }},
        {"move count 200", [](BoardState& b) { b.historyCount = 200; }, {}},
        {"negative move count", [](BoardState& b) { b.historyCount = -1; }, {}},
        {"move on the frame", [](BoardState& b) { b.histX[1] = 1; }, {}},
        {"move beyond the board", [](BoardState& b) { b.histY[0] = 2 * b.boardHeight + 1; }, {}},
        {"outside ring not outside", [](BoardState& b) { b.lattice[0][5].state = NODE_EMPTY; }, {}},
        {"frame not a wall", [](BoardState& b) { b.lattice[5][1].state = NODE_OPEN; }, {}},
        {"dot on the frame", [](BoardState& b) { b.lattice[1][4].dot = DOT_WHITE; }, {}},
        {"owner on the outside ring", [](BoardState& b) { b.lattice[4][0].owner = 1; }, {}},
        {"unknown state", [](BoardState& b) { b.lattice[4][4].state = 4; }, {}},
        {"negative state", [](BoardState& b) { b.lattice[4][4].state = -1; }, {}},
        {"unknown dot", [](BoardState& b) { b.lattice[4][4].dot = 3; }, {}},
        {"dot 10", [](BoardState& b) { b.lattice[4][4].dot = DOT_CLOSED; }, {}},
        {"negative owner", [](BoardState& b) { b.lattice[4][4].owner = -5; }, {}},
        // Values that load but could not be saved back, or mean nothing.
        {"mode 4", [](BoardState& b) { b.editMode = 4; }, {}},
        {"mode 7", [](BoardState& b) { b.editMode = 7; }, {}},
        {"mode -1", [](BoardState& b) { b.editMode = -1; }, {}},
        {"owner beyond every region id", [](BoardState& b) { b.lattice[4][4].owner = 11 * 11 + 1; }, {}},
        {"owner 20800, whose hundreds wrap on saving", {},
            [](std::string& s) {
                // The pair reads as (255 - 48) * 100 + (148 - 48) = 20800. Saving it would need
                // 208 + 48 = 256 for the hundreds, which does not fit in a byte. The offset relies
                // on the global board still being the 6 x 6 one that was encoded.
                s[OwnerOffset(board, 4, 4)] = static_cast<char>(255);
                s[OwnerOffset(board, 4, 4) + 1] = static_cast<char>(148);
            }},
        {"open cell count beyond any board", [](BoardState& b) { b.openCellCount = 48 * 48 + 1; }, {}},
        {"open cell count 20907", {}, [](std::string& s) { s[4] = s[5] = static_cast<char>(255); }},
        {"negative open cell count", [](BoardState& b) { b.openCellCount = -1; }, {}},
        {"move restoring state 200", [](BoardState& b) { b.histOld[1] = 200; }, {}},
        {"move restoring state 4", [](BoardState& b) { b.histOld[0] = 4; }, {}},
        {"solving-mode move off the board",
            [](BoardState& b) {
                // Leftover moves in this mode become undoable after a load, so they are checked as
                // strictly as in MODE_SOLVE_EDITED.
                b.editMode = MODE_SOLVE;
                b.histX[0] = 0;
            },
            {}},
    };
    for (const RefusedFile& c : cases) {
        SCOPED_TRACE(c.name);
        StartWorkedBoard(6, 6);
        if (c.editBoard)
            c.editBoard(board);
        std::string stored = EncodePuzzle(board);
        if (c.editBytes)
            c.editBytes(stored);
        const std::string path = WriteFile("refused.kvs", stored);

        // The receiving board differs in size from the 6 x 6 file, and its stage from the one a
        // load sets, so even a partly applied load would show in the comparison.
        StartWorkedBoard(9, 8);
        board.layoutStage = LAYOUT_STEADY;
        const BoardState before = board;
        std::string whyNot;
        EXPECT_FALSE(LoadPuzzleFile(path, board, &whyNot));
        EXPECT_EQ(board.statusCode, STATUS_READ_ERROR);
        EXPECT_NE(whyNot.find(path), std::string::npos) << whyNot;
        // The message is the one field allowed to change. It is put back so that the rest can be
        // compared byte by byte.
        board.statusCode = before.statusCode;
        EXPECT_EQ(std::memcmp(&board, &before, sizeof board), 0) << "the board changed";
    }
}

TEST_F(PuzzleFileTest, AMissingFileOrAFolderIsAReadError)
{
    StartBoard(6, 6);
    std::string whyNot;
    EXPECT_FALSE(LoadPuzzleFile(PathOf("missing.kvs"), board, &whyNot));
    EXPECT_EQ(board.statusCode, STATUS_READ_ERROR);
    EXPECT_NE(whyNot.find("No such file"), std::string::npos) << whyNot;
    // A folder can exist and still not be readable as a file, so it must end in the same refusal.
    EXPECT_FALSE(LoadPuzzleFile(dir_.string(), board, &whyNot));
    EXPECT_EQ(board.boardWidth, 6);
}

TEST_F(PuzzleFileTest, AFailedSaveKeepsTheOldFileAndLeavesNoLitter)
{
    StartBoard(6, 6);
    const std::string path = PathOf("kept.kvs");
    SavePuzzleFile(path, board);
    const std::string original = ReadFileBytes(path);

    // A folder standing where the file should go cannot be replaced.
    const std::string blocked = PathOf("blocked.kvs");
    fs::create_directory(blocked);
    StartBoard(10, 10);
    EXPECT_THROW(SavePuzzleFile(blocked, board), PuzzleFileError);
    EXPECT_TRUE(fs::is_directory(blocked));

    // A path below a regular file cannot even be created.
    try {
        // The path runs through a regular file as if it were a folder. The error has to name it,
        // which is checked by looking for its leading part.
        SavePuzzleFile(path + "/under-a-file.kvs", board);
        ADD_FAILURE() << "the save reported success";
    } catch (const PuzzleFileError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFileBytes(path), original);
    // Counting the folder's entries reveals a temporary left by either failed save, whatever its
    // name.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_))
        ++entries;
    EXPECT_EQ(entries, 2);  // kept.kvs and the blocking folder
}

TEST_F(PuzzleFileTest, SavingReplacesAnEarlierFile)
{
    const std::string path = PathOf("replaced.kvs");
    StartBoard(6, 6);
    SavePuzzleFile(path, board);
    StartBoard(10, 12);
    SavePuzzleFile(path, board);
    StartBoard(6, 6);
    ASSERT_TRUE(LoadPuzzleFile(path, board));
    EXPECT_EQ(board.boardHeight, 12);
}

TEST_F(PuzzleFileTest, SavingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink)
{
    fs::create_directory(dir_ / "real");
    const std::string target = PathOf("real/puzzle.kvs");
    StartBoard(6, 6);
    SavePuzzleFile(target, board);
    // A relative link, resolved against its own folder; and a link to a link
    // to a file not there yet, which the save creates.
    fs::create_symlink("real/puzzle.kvs", dir_ / "link.kvs");
    fs::create_symlink("real/new.kvs", dir_ / "dangling.kvs");
    fs::create_symlink("dangling.kvs", dir_ / "chain.kvs");

    StartBoard(12, 7);
    SavePuzzleFile(PathOf("link.kvs"), board);
    SavePuzzleFile(PathOf("chain.kvs"), board);
    // A save that renamed its new file over the link itself would turn the link into a regular
    // file.
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.kvs"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "chain.kvs"));
    for (const std::string& saved : {target, PathOf("real/new.kvs")}) {
        SCOPED_TRACE(saved);
        StartBoard(6, 6);
        ASSERT_TRUE(LoadPuzzleFile(saved, board));
        EXPECT_EQ(board.boardWidth, 12);
    }
}

// A new file gets what the umask allows, as any file the user creates; a
// replaced one keeps its own permissions.
TEST_F(PuzzleFileTest, ANewFileGetsThePermissionsTheUmaskAllows)
{
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        SCOPED_TRACE(mask);
        // The umask belongs to the whole process, so it is restored right after the save, before a
        // check can fail.
        const mode_t before = ::umask(mask);
        const std::string path = PathOf("new-" + std::to_string(mask) + ".kvs");
        StartBoard(6, 6);
        SavePuzzleFile(path, board);
        ::umask(before);
        // The masks give 0644, 0600 and 0664. A file left private at 0600 would pass only under
        // 077.
        EXPECT_EQ(static_cast<mode_t>(fs::status(path).permissions()), 0666 & ~mask);
    }
    const std::string kept = PathOf("kept.kvs");
    StartBoard(6, 6);
    SavePuzzleFile(kept, board);
    // 0604 differs from the 0644 that the common umask 022 gives, so a second save that applied
    // the umask afresh would be noticed there.
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    SavePuzzleFile(kept, board);
    EXPECT_EQ(static_cast<mode_t>(fs::status(kept).permissions()), mode_t{0604});
}

TEST_F(PuzzleFileTest, AReadOnlyFileIsNotReplaced)
{
    const std::string path = PathOf("read-only.kvs");
    StartBoard(6, 6);
    SavePuzzleFile(path, board);
    const std::string original = ReadFileBytes(path);
    // Only the file loses its write permission. Its folder stays writable, so renaming a new file
    // over it would still work, and the refusal has to come from the file's own mode.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    StartBoard(10, 10);
    try {
        SavePuzzleFile(path, board);
        ADD_FAILURE() << "the save reported success";
    } catch (const PuzzleFileError& e) {
        EXPECT_EQ(std::string(e.what()), path + ": Permission denied");
    }
    EXPECT_EQ(ReadFileBytes(path), original);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "a temporary was left";
}

TEST_F(PuzzleFileTest, NamesOfUpTo255BytesSave)
{
    // A temporary named by adding seven characters to the file's name would reach 256 bytes at
    // length 249, one past the usual limit of 255. At 255 nothing can be added at all.
    for (const size_t length : {249u, 255u}) {
        SCOPED_TRACE(length);
        const std::string path = PathOf(std::string(length - 4, 'n') + ".kvs");
        StartBoard(8, 9);
        SavePuzzleFile(path, board);
        StartBoard(6, 6);
        ASSERT_TRUE(LoadPuzzleFile(path, board));
        EXPECT_EQ(board.boardWidth, 8);
    }
}

TEST_F(PuzzleFileTest, ASaveRemovesTheTemporariesOfKilledSavesOfTheSameFile)
{
    const std::string path = PathOf("killed.kvs");
    const std::string other = PathOf("other.kvs");
    // A temporary's name is a prefix that depends on the target, followed by six characters. The
    // lookalike below continues after those six and so must stay.
    const std::string stale = SaveTemporaryPrefix(path) + "a1B2c3";
    const std::string otherStale = SaveTemporaryPrefix(other) + "a1B2c3";
    const std::string lookalike = SaveTemporaryPrefix(path) + "a1B2c3.kvs";
    // The prefix carries the folder as well, and WriteFile adds the folder itself, so only the
    // file name is passed on.
    for (const std::string& litter : {stale, otherStale, lookalike})
        WriteFile(fs::path(litter).filename().string(), "half a save");

    StartBoard(6, 6);
    SavePuzzleFile(path, board);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(otherStale)) << "another file's temporary was removed";
    EXPECT_TRUE(fs::exists(lookalike)) << "a file outside the pattern was removed";
    EXPECT_TRUE(fs::exists(path));
}

} // namespace
