// The tools menu's commands over the board: check the puzzle, check the
// hand solution, take a hint, start a new puzzle to play, and the check
// after every move that says when the hand solution is complete. Each
// returns what the view shows until the next click (render/tool_result.h);
// none paints. The analysis they judge by is kept per dot layout
// (interaction/analysis_cache.h), so only the first call for a puzzle
// analyses.
#pragma once

#include <cstdint>
#include <string_view>

#include "render/tool_result.h"
#include "solver/analysis.h"
#include "solver/hint.h"

// The analysis of the puzzle on the board: the kept one while the dots and
// size are those it was made for, otherwise a fresh one, kept from then on.
const PuzzleAnalysis& BoardAnalysis();

// Whether BoardAnalysis would answer without analysing.
bool BoardAnalysisIsKept();

// Any mode: whether the dots allow exactly one division, with its grade; two
// or more, with the cells where the first two differ circled; or none.
ToolResult CheckPuzzle();

// Solving modes: judges the hand marks against the one division, circling
// the first wrong mark; a puzzle that is not unique is reported as
// CheckPuzzle reports it. In creation mode only says where it works, and
// after the automatic solve that the marks are its work.
ToolResult CheckAnswer();

// Solving modes: draws one correct wall as an ordinary recorded move,
// circles it and says why it is right (HintRuleText); on a puzzle with two
// divisions or more, a wall that every division has, if deduction finds
// one. With a wrong mark on the board circles that mark instead and changes
// nothing. In creation mode only says where it works.
ToolResult TakeHint();

// The message line's reason for a hinted wall: a few words naming the rule
// that finds it; empty for NONE.
std::string_view HintRuleText(HintRule rule);

// After a move in a solving mode: "正解です！" once the marks form the one
// division, else nothing.
ToolResult ResultAfterMove();

// Draws the hint's wall as a left click on its edge does: one recorded move.
// From creation mode, solving starts first, as the mode button starts it.
void PlayHintWall(const LatticePos& at);

// Replaces the board with a new unique puzzle of the grade, ready to play:
// solving mode, no moves, and the window's refit pending as after a load.
// The same arguments give the same puzzle. When no puzzle of that grade
// turns up at that size, it is of the nearest grade below (上級, 中級, 初級).
// The result names the grade made, and the one asked for when it differs.
ToolResult StartNewPuzzle(int width, int height, uint64_t seed, Difficulty difficulty);

// 初級, 中級 or 上級 for DEDUCTION, TRIAL or SEARCH; empty for NONE.
std::string_view GradeName(Difficulty difficulty);
