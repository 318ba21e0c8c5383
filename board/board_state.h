// The one record of the puzzle and of the work in progress on it.
//
// Every cell, edge and vertex of the board is one node of `lattice`, at
// doubled resolution: node (x, y) is a cell centre when x and y are even, an
// edge when exactly one of them is odd, a vertex when both are odd. A board of
// W x H cells uses x 0..2W+2 and y 0..2H+2; the outermost ring holds
// NODE_OUTSIDE, the next ring (the board's frame) NODE_WALL.
//
// All storage is fixed-size: no board operation allocates. A board is large
// (about 240 KB), so copies beyond the window's own (board/board_document.h)
// live on the heap.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct LatticeNode {
    int32_t state = 0;  // cell colour, edge line, or ring code
    int32_t dot = 0;    // DOT_NONE, DOT_WHITE, DOT_BLACK, plus DOT_CLOSED
    int32_t owner = 0;  // region id of the block owning the node, 0 for none
};

inline constexpr int LATTICE_DIM = 100;
inline constexpr int HISTORY_CAPACITY = 200;
// 2 * 48 + 2 = 98 is the last lattice index a 48-cell side needs.
inline constexpr int MAX_BOARD_SIDE = 48;

// `state` codes. Cells and edges share the values 2 and 3.
inline constexpr int32_t NODE_EMPTY = 0;
inline constexpr int32_t NODE_OUTSIDE = 1;
inline constexpr int32_t NODE_WALL = 2;
inline constexpr int32_t NODE_OPEN = 3;
inline constexpr int32_t CELL_WHITE = 2;
inline constexpr int32_t CELL_BLACK = 3;

// `dot` codes. A dot's value plus 1 is the colour of its block's cells;
// DOT_CLOSED is added once the solver has closed the block.
inline constexpr int32_t DOT_NONE = 0;
inline constexpr int32_t DOT_WHITE = 1;
inline constexpr int32_t DOT_BLACK = 2;
inline constexpr int32_t DOT_CLOSED = 10;

inline constexpr int8_t MODE_CREATE = 0;
inline constexpr int8_t MODE_SOLVE = 1;         // solving, no move recorded yet
inline constexpr int8_t MODE_SOLVE_EDITED = 2;  // solving, moves recorded
inline constexpr int8_t MODE_AUTO_SOLVED = 3;

inline constexpr int8_t LAYOUT_RESET = 0;   // next paint resets the board, then resizes
inline constexpr int8_t LAYOUT_RESIZE = 1;  // next paint fits the window to the board
inline constexpr int8_t LAYOUT_STEADY = 2;

inline constexpr int32_t STATUS_NONE = 0;
inline constexpr int32_t STATUS_INVALID = 1;
inline constexpr int32_t STATUS_UNSOLVABLE = 2;
inline constexpr int32_t STATUS_READ_ERROR = 3;
inline constexpr int32_t STATUS_ANALYSING = 4;
inline constexpr int STATUS_COUNT = 5;

using Lattice = std::array<std::array<LatticeNode, LATTICE_DIM>, LATTICE_DIM>;

struct BoardState {
    // Sizes and modes are signed bytes, as the puzzle file stores them.
    int8_t editMode = MODE_CREATE;
    int8_t layoutStage = LAYOUT_RESET;
    int8_t boardWidth = 10;
    int8_t boardHeight = 10;

    int32_t statusCode = STATUS_NONE;
    int32_t markX = 0;  // lattice position the solver found contradictory
    int32_t markY = 0;

    Lattice lattice{};  // lattice[x][y]
    int32_t openCellCount = 0;  // cells no block owns yet, kept by the solver

    Lattice latticeSnapshot{};  // the solver's one saved copy
    int32_t openCellCountSnapshot = 0;

    // Move history: entry i is the position of the node a solving move
    // changed and that node's state before the move. Valid entries are
    // 0..historyCount-1; the rest are stale but still saved to files.
    int32_t historyCount = 0;
    std::array<uint8_t, HISTORY_CAPACITY> histX{};
    std::array<uint8_t, HISTORY_CAPACITY> histY{};
    std::array<uint8_t, HISTORY_CAPACITY> histOld{};

    // The message line for each status code, padded with ASCII and
    // ideographic spaces so that every text covers the same width: 44
    // half-width units, an ideographic character taking two.
    static constexpr std::array<std::string_view, STATUS_COUNT> statusText = {
        "　　　　　　　　　　　　　　　　　　　　　　",
        "この問題は成立していません   　　 　　　　  ",
        "このプログラムでは解けません 　　 　　　　  ",
        "問題が正常に読み込めません    　　 　　　　 ",
        "自動解析中！　しばらくお待ちください　　　　",
    };
};

// Clears the board for the current size: lays the outside ring, the frame and
// an empty interior, empties the history entries, and sets MODE_CREATE,
// STATUS_NONE and LAYOUT_RESIZE. Leaves historyCount, openCellCount, the mark,
// the snapshot and every node beyond the current size as they are.
void ResetBoard(BoardState& board);

// Cell, edge or vertex, by the parity of a lattice position.
inline bool IsCellPosition(int x, int y) { return x % 2 == 0 && y % 2 == 0; }
inline bool IsVertexPosition(int x, int y) { return x % 2 != 0 && y % 2 != 0; }
inline bool IsEdgePosition(int x, int y) { return (x + y) % 2 != 0; }

// A position in the lattice: a cell, an edge or a vertex.
struct LatticePos {
    int x = 0;
    int y = 0;
    friend bool operator==(const LatticePos&, const LatticePos&) = default;
};
