// What a menu tool shows over the board until the next click, mode change,
// load or size change: a message in place of the status message, and red
// circles. It lives beside the board, never in it, so it is neither saved
// nor printed, and an empty result paints nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/board_state.h"

struct ToolResult {
    std::string message;              // empty: the status message shows
    std::vector<LatticePos> circles;  // cells, edges or vertices to point at

    bool IsEmpty() const { return message.empty() && circles.empty(); }
    friend bool operator==(const ToolResult&, const ToolResult&) = default;
};

// The message line holds 44 half-width units: 22 full-width characters.
inline constexpr int MESSAGE_LINE_UNITS = 44;

// The half-width units a UTF-8 text covers on the message line: one for an
// ASCII or half-width katakana character, two for any other.
int MessageUnits(std::string_view utf8);

// The text padded with ideographic spaces (and one ASCII space for an odd
// remainder) to the full message line, so that it covers whatever the line
// showed before, as the status messages do.
std::string PaddedMessage(std::string_view utf8);
