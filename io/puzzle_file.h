// The puzzle file (.kvs): a dump of the board, its mode, its counters and the
// move history as single-byte characters. See io/FORMAT.md.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "board/board_state.h"

// A file that cannot be read, written or accepted. what() names the reason.
class PuzzleFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stored form of `state`: the bytes as they go to disk.
std::string EncodePuzzle(const BoardState& state);

// Decodes a stored form into `into`, which is changed only when the whole
// file is good. Throws PuzzleFileError for a short file or one holding values
// that would not fit the lattice, that the program never writes or that it
// could not save back. `into.layoutStage` receives the file's own value. A
// file in MODE_SOLVE with moves recorded comes back in MODE_SOLVE_EDITED, so
// that its moves can be taken back.
void DecodePuzzle(std::string_view stored, BoardState& into);

// Writes `state` to `path` through a temporary file beside it, so a failed
// save leaves any earlier file as it was. A symbolic link is followed and
// kept; a read-only file is refused. A new file gets the permissions the
// umask allows, a replaced one keeps its own. Once the save succeeded,
// temporaries that killed saves of the same file left behind are removed.
// Throws PuzzleFileError naming the path and the system's reason.
void SavePuzzleFile(const std::string& path, const BoardState& state);

// The start of the name of every temporary a save of `target` (a path that
// is no symbolic link) creates; six random characters follow it.
std::string SaveTemporaryPrefix(const std::string& target);

// Loads `path` into `into` and sets LAYOUT_RESIZE; statusCode keeps its
// value. On failure `into` is untouched except statusCode, which becomes
// STATUS_READ_ERROR, and the reason (path included) goes to *whyNot.
bool LoadPuzzleFile(const std::string& path, BoardState& into, std::string* whyNot = nullptr);

// Reads a whole file; throws PuzzleFileError with the system's reason when it
// cannot be opened or read.
std::string ReadFileBytes(const std::string& path);
