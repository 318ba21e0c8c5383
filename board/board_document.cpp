/*
 * Defines the global board, which starts as 10 x 10 in LAYOUT_RESET.
 */
#include "board/board_document.h"

BoardState board;
