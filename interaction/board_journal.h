// Undo and redo of every change to the board, back to where the journal
// started. A change is kept as its difference: the lattice nodes and history
// entries it changed, as the exclusive-or of before and after packed into a
// few bytes each, and the board's few scalar fields whole. A move costs about
// a hundred bytes and an automatic solve of a 25 x 38 board some kilobytes,
// where a copy of the board would cost 235 KiB. A change that undoes the one
// before it, such as 最初に戻る after 自動解答, shares its difference. The whole lattice is compared,
// since a size change leaves the nodes beyond the new size as they were.
// The solver's snapshot is not kept: nothing shows or saves it, and a solve
// writes it before it reads it.
//
// The journal also knows, for each state it holds, the file that state was
// last loaded from or saved to and whether the file still holds it: the
// window's title and its "modified" mark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "render/window_layout.h"

// The window's outer size before and after a change that refitted it.
struct WindowChange {
    ViewSize before;
    ViewSize after;
};

class BoardJournal {
public:
    // `start` is the earliest state; it belongs to no file and needs no saving.
    explicit BoardJournal(const BoardState& start);
    ~BoardJournal();
    BoardJournal(const BoardJournal&) = delete;
    BoardJournal& operator=(const BoardJournal&) = delete;

    // Records the change from the last recorded state to `now` as one step and
    // drops whatever could have been redone; false when nothing changed. A
    // change of the message alone (statusCode and the mark) is no step: it
    // joins the state on screen and shows again whenever that state comes back.
    bool Record(const BoardState& now, std::optional<WindowChange> window = std::nullopt);

    bool CanUndo() const { return position > 0; }
    bool CanRedo() const { return position < entries.size(); }

    // Puts every field the journal keeps back as it was before the newest
    // recorded change (after the next undone one), and returns the window
    // size to take back with it, if the change refitted the window. Does
    // nothing when there is nothing to undo (redo). Every change of `board`
    // since the last Record is lost.
    std::optional<ViewSize> Undo(BoardState& board);
    std::optional<ViewSize> Redo(BoardState& board);

    // The state now has just been saved to `file` or loaded from it; "" for a
    // new puzzle, which no file holds and which needs no saving. Other states
    // saved to that file before no longer match it.
    void MarkSaved(const std::string& file);
    // The file the state now was last loaded from or saved to; "" for none.
    std::string File() const;
    // Whether the state now is what its file holds, or needs no saving.
    bool IsSaved() const;

    // Bytes the journal holds, itself included.
    size_t MemoryUse() const;

private:
    // The fields kept whole; the message is statusCode and the mark.
    struct Scalars {
        int8_t editMode, layoutStage, boardWidth, boardHeight;
        int32_t openCellCount, historyCount;
        int32_t statusCode, markX, markY;
        bool SameButMessage(const Scalars& other) const;
        friend bool operator==(const Scalars&, const Scalars&) = default;
    };
    // Which file a state belongs to (an index into `files`, -1 for none).
    struct FileTag {
        int file = -1;
        bool saved = true;
    };
    using Delta = std::shared_ptr<const std::vector<uint8_t>>;
    struct Entry {
        Delta delta;  // lattice and history, see board_journal.cpp
        Scalars before;
        Scalars after;
        std::optional<WindowChange> window;
        FileTag tag;  // of the state after the change
    };

    static Scalars ScalarsOf(const BoardState& state);
    static void SetScalars(BoardState& state, const Scalars& scalars);
    FileTag& TagNow();
    const FileTag& TagNow() const;
    void TakeRecordedState(BoardState& board) const;
    // Walks one entry back (undo) or forth (redo) and puts the state it
    // reaches on `board`; the window's size to take, if any.
    std::optional<ViewSize> Step(const Entry& entry, bool back, BoardState& board);

    std::unique_ptr<BoardState> recorded;  // the state after the last step recorded or taken
    std::vector<Entry> entries;
    size_t position = 0;  // entries before it are done, from it on undone
    FileTag startTag;
    std::vector<std::string> files;
};

// Whether a board holds nothing to lose: no dot and no mark inside its frame.
bool HoldsNoWork(const BoardState& state);
