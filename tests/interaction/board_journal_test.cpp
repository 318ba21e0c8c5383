// The journal of the board's changes: undo and redo give back every field
// it keeps exactly, step by step, for every kind of change the window makes,
// and it knows which file each state belongs to.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "interaction/board_journal.h"
#include "interaction/interaction.h"
#include "interaction/puzzle_tools.h"
#include "io/puzzle_file.h"
#include "support/board_fixture.h"
#include "support/tool_fixtures.h"

namespace {

// Everything the journal keeps, byte for byte: the scalar fields, the whole
// lattice (beyond the board's size too) and all 200 history entries.
std::string Kept(const BoardState& state)
{
    std::string kept;
    const auto add = [&](const auto& field) {
        kept.append(reinterpret_cast<const char*>(&field), sizeof(field));
    };
    add(state.editMode);
    add(state.layoutStage);
    add(state.boardWidth);
    add(state.boardHeight);
    add(state.openCellCount);
    add(state.historyCount);
    add(state.statusCode);
    add(state.markX);
    add(state.markY);
    add(state.lattice);
    add(state.histX);
    add(state.histY);
    add(state.histOld);
    return kept;
}

// A 10 x 10 puzzle with a half-done hand solution on it, saved.
std::string SavedWorkInProgress()
{
    StartTwoRoundPuzzle();
    PressModeButton();
    PressModeButton();
    SolvingClick(BUTTON_LEFT, 3, 2);
    SolvingClick(BUTTON_RIGHT, 4, 4);
    return EncodePuzzle(board);
}

struct ChangeCase {
    const char* name;
    std::function<void()> start;
    std::function<void()> change;
};

const ChangeCase CHANGES[] = {
    {"a dot placed", [] { StartBoard(6, 6); }, [] { CreationClick(BUTTON_LEFT, 3, 3); }},
    {"a dot removed", [] { StartBoard(6, 6); PlaceDots({{3, 3, DOT_BLACK}}); },
        [] { CreationClick(BUTTON_RIGHT, 3, 3); }},
    {"clear all", StartTwoRoundPuzzle, [] { board.editMode = MODE_CREATE; PressActionButton(nullptr); }},
    {"a move", StartTwoRoundPuzzle, [] { SolvingClick(BUTTON_LEFT, 4, 5); }},
    {"1つ戻る", [] { StartTwoRoundPuzzle(); SolvingClick(BUTTON_LEFT, 4, 5); }, [] { PressActionButton(nullptr); }},
    {"最初に戻る", [] { StartTwoRoundPuzzle(); SolvingClick(BUTTON_LEFT, 4, 5); }, [] { PressModeButton(); }},
    {"a mode change", [] { StartTwoRoundPuzzle(); board.editMode = MODE_CREATE; }, [] { PressModeButton(); }},
    {"自動解答, solved", StartTwoRoundPuzzle, [] { PressActionButton(nullptr); }},
    {"自動解答, contradiction", StartUnsolvablePuzzle, [] { PressActionButton(nullptr); }},
    {"a hint", StartTwoRoundPuzzle, [] { TakeHint(); }},
    {"新しい問題", StartTwoRoundPuzzle, [] { StartNewPuzzle(8, 7, 5, Difficulty::TRIAL); }},
    {"a load", [] { StartBoard(25, 38); PlaceDots({{50, 76, DOT_WHITE}}); },
        [] { DecodePuzzle(SavedWorkInProgress(), board); }},
    {"a size change", [] { StartBoard(25, 38); PlaceDots({{50, 76, DOT_WHITE}, {2, 2, DOT_BLACK}}); },
        [] { board.boardWidth = 6; board.boardHeight = 6; ResetBoard(board); }},
};

TEST(BoardJournal, UndoAndRedoGiveBackEveryKindOfChangeExactly)
{
    for (const ChangeCase& c : CHANGES) {
        SCOPED_TRACE(c.name);
        c.start();
        BoardJournal journal(board);
        const std::string before = Kept(board);
        c.change();
        const std::string after = Kept(board);
        ASSERT_NE(after, before);
        EXPECT_TRUE(journal.Record(board));
        EXPECT_TRUE(journal.CanUndo());
        EXPECT_FALSE(journal.CanRedo());

        journal.Undo(board);
        EXPECT_EQ(Kept(board), before);
        EXPECT_FALSE(journal.CanUndo());
        EXPECT_TRUE(journal.CanRedo());
        journal.Redo(board);
        EXPECT_EQ(Kept(board), after);
        journal.Undo(board);
        EXPECT_EQ(Kept(board), before);
    }
}

// All the changes one after another, taken back to the start and brought
// back to the end, each state passed on the way exactly as it was.
TEST(BoardJournal, WalksBackAndForthThroughEveryState)
{
    StartBoard(25, 38);
    BoardJournal journal(board);
    std::vector<std::string> states = {Kept(board)};
    for (const ChangeCase& c : CHANGES) {
        c.change();
        if (journal.Record(board))
            states.push_back(Kept(board));
    }
    ASSERT_GT(states.size(), 8u);
    for (size_t i = states.size() - 1; i > 0; --i) {
        SCOPED_TRACE(testing::Message() << "undo to state " << i - 1);
        journal.Undo(board);
        EXPECT_EQ(Kept(board), states[i - 1]);
    }
    EXPECT_FALSE(journal.CanUndo());
    for (size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "redo to state " << i);
        journal.Redo(board);
        EXPECT_EQ(Kept(board), states[i]);
    }
    EXPECT_FALSE(journal.CanRedo());
}

// The move history keeps 200 entries and then forgets the oldest 100; the
// journal forgets nothing. A 25 x 38 solution needs far more than 200 walls.
TEST(BoardJournal, TakesBackMoreMovesThanTheHistoryHolds)
{
    StartBoard(25, 38);
    PlaceDots({{25, 39, DOT_WHITE}});
    board.editMode = MODE_SOLVE;
    BoardJournal journal(board);
    const std::string start = Kept(board);
    std::string halfway;
    for (int move = 0; move < 300; ++move) {
        SolvingClick(move % 2 == 0 ? BUTTON_LEFT : BUTTON_RIGHT, 3 + 2 * (move % 24), 2 + 2 * (move / 24));
        journal.Record(board);
        if (move == 149)
            halfway = Kept(board);
    }
    for (int move = 0; move < 150; ++move)
        journal.Undo(board);
    EXPECT_EQ(Kept(board), halfway);
    int undone = 150;
    while (journal.CanUndo()) {
        journal.Undo(board);
        ++undone;
    }
    EXPECT_EQ(undone, 300);
    EXPECT_EQ(Kept(board), start);
}

// A message on its own (the read-error message of a failed load, or a click
// that only takes it away) is no step, but joins the state on screen.
TEST(BoardJournal, AMessageAloneJoinsTheStateOnScreen)
{
    StartBoard(6, 6);
    BoardJournal journal(board);
    CreationClick(BUTTON_LEFT, 2, 2);
    journal.Record(board);
    board.statusCode = STATUS_READ_ERROR;
    EXPECT_FALSE(journal.Record(board));

    journal.Undo(board);
    EXPECT_FALSE(journal.CanUndo()) << "the message was no step of its own";
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    EXPECT_EQ(board.lattice[2][2].dot, DOT_NONE);
    journal.Redo(board);
    EXPECT_EQ(board.statusCode, STATUS_READ_ERROR);
    EXPECT_EQ(board.lattice[2][2].dot, DOT_WHITE);
}

TEST(BoardJournal, ANewChangeDropsWhatCouldBeRedone)
{
    StartBoard(6, 6);
    BoardJournal journal(board);
    CreationClick(BUTTON_LEFT, 2, 2);
    journal.Record(board);
    journal.Undo(board);
    CreationClick(BUTTON_RIGHT, 4, 4);
    EXPECT_TRUE(journal.Record(board));
    EXPECT_FALSE(journal.CanRedo());
    journal.Undo(board);
    EXPECT_EQ(board.lattice[2][2].dot, DOT_NONE);
    EXPECT_EQ(board.lattice[4][4].dot, DOT_NONE);
    EXPECT_FALSE(journal.CanUndo());
}

// Undo takes the window back to its size before a change that refitted it,
// redo to its size after; other changes leave the window alone.
TEST(BoardJournal, KeepsTheWindowSizeOfAChangeThatRefittedIt)
{
    StartBoard(10, 10);
    BoardJournal journal(board);
    board.boardWidth = 6;
    ResetBoard(board);
    journal.Record(board, WindowChange{{470, 410}, {370, 410}});
    CreationClick(BUTTON_LEFT, 2, 2);
    journal.Record(board);
    EXPECT_EQ(journal.Undo(board), std::nullopt);
    EXPECT_EQ(journal.Undo(board), (ViewSize{470, 410}));
    EXPECT_EQ(journal.Redo(board), (ViewSize{370, 410}));
}

// Each state knows the file it was loaded from or saved to, and whether the
// file still holds it; a new puzzle needs no saving.
TEST(BoardJournal, KnowsTheFileOfEachStateAndWhetherItIsSaved)
{
    StartBoard(6, 6);
    BoardJournal journal(board);
    EXPECT_EQ(journal.File(), "");
    EXPECT_TRUE(journal.IsSaved());

    CreationClick(BUTTON_LEFT, 2, 2);  // loaded from a.kvs
    journal.Record(board);
    journal.MarkSaved("a.kvs");
    CreationClick(BUTTON_LEFT, 4, 4);
    journal.Record(board);
    EXPECT_EQ(journal.File(), "a.kvs");
    EXPECT_FALSE(journal.IsSaved());

    journal.Undo(board);
    EXPECT_TRUE(journal.IsSaved()) << "back at what a.kvs holds";
    journal.Redo(board);
    journal.MarkSaved("a.kvs");  // saved again: a.kvs holds the later state now
    journal.Undo(board);
    EXPECT_EQ(journal.File(), "a.kvs");
    EXPECT_FALSE(journal.IsSaved());
    journal.Undo(board);
    EXPECT_EQ(journal.File(), "");
    EXPECT_TRUE(journal.IsSaved()) << "the start needs no saving";

    journal.Redo(board);
    journal.Redo(board);
    StartNewPuzzle(6, 6, 1, Difficulty::DEDUCTION);
    journal.Record(board);
    journal.MarkSaved("");
    EXPECT_EQ(journal.File(), "");
    EXPECT_TRUE(journal.IsSaved());
}

// A move costs a hundred bytes or so, not a copy of the board: ten thousand
// changes of a 25 x 38 board fit in a few megabytes.
TEST(BoardJournal, AMoveCostsLittleMemory)
{
    StartBoard(25, 38);
    board.editMode = MODE_SOLVE;
    BoardJournal journal(board);
    const size_t empty = journal.MemoryUse();
    for (int move = 0; move < 1000; ++move) {
        SolvingClick(BUTTON_LEFT, 3 + 2 * (move % 24), 2 + 2 * (move / 24 % 38));
        journal.Record(board);
    }
    EXPECT_LT(journal.MemoryUse() - empty, 1000u * 200u);
}

TEST(BoardJournal, OnlyDotsAndMarksInsideTheFrameAreWorkToLose)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        bool empty;
    };
    const Case cases[] = {
        {"a fresh board", [] {}, true},
        {"a dot", [] { board.lattice[5][5].dot = DOT_WHITE; }, false},
        {"a wall", [] { board.lattice[3][2].state = NODE_WALL; }, false},
        {"a shaded cell", [] { board.lattice[2][2].state = CELL_BLACK; }, false},
        {"a dot beyond the board's size", [] { board.lattice[30][30].dot = DOT_WHITE; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBoard(10, 10);
        c.change();
        EXPECT_EQ(HoldsNoWork(board), c.empty);
    }
}

} // namespace
