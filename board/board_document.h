// The window's document: the one board the window shows and edits, that
// korvel-cli loads a file into and that tests set up. Only the layers that
// serve the window and the command line (app/, interaction/, render/,
// tools/) use it; the solver and the file reader work on the board they are
// given, so that they can run on any thread.
#pragma once

#include "board/board_state.h"

extern BoardState board;
