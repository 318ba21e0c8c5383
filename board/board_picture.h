// A plain-text picture of a board, for terminals and test failure messages.
#pragma once

#include <functional>
#include <string>

#include "board/board_state.h"

// One text line per lattice row from the top frame to the bottom frame.
// Cells are three characters wide, edges and vertices one:
//   o white dot      @ black dot
//   | --- wall       x open mark (no boundary)
//   . white block    # black block (cell shading)
//   + vertex
std::string BoardPicture(const BoardState& state);

// The same, with the cells for which `marked(x, y)` holds drawn as *.* (the
// cell's own middle character kept, and `mark` in place of *), to point
// them out.
std::string BoardPicture(const BoardState& state, const std::function<bool(int x, int y)>& marked, char mark = '*');

// The legend of the symbols above, one line.
std::string BoardPictureLegend();
