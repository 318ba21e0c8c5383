// What the right panel shows in each mode, for the tests of its painting.
#pragma once

#include <array>
#include <cstdint>

#include "board/board_state.h"
#include "render/sprites.h"

struct PanelCase {
    int8_t mode;
    const Rect* upper;
    const Rect* lower;
    const Rect* label;
};

inline const std::array<PanelCase, 4> PANEL_OF_MODE = {{
    {MODE_CREATE, &SPR_BTN_CLEAR, &SPR_BTN_TO_SOLVE, &SPR_LABEL_CREATE},
    {MODE_SOLVE, &SPR_BTN_AUTO_SOLVE, &SPR_BTN_TO_CREATE, &SPR_LABEL_SOLVE},
    {MODE_SOLVE_EDITED, &SPR_BTN_UNDO, &SPR_BTN_RESTART, &SPR_LABEL_SOLVE},
    {MODE_AUTO_SOLVED, &SPR_BTN_CLEAR, &SPR_BTN_RESTART, &SPR_LABEL_SOLVE},
}};
