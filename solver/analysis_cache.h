// The analysis of the puzzle on the board, kept for as long as its dots and
// size stay the same. The window asks for it after every move; the analysis
// itself can take far longer than a move may, so it runs once per dot
// layout and is then only looked up.
#pragma once

#include "solver/analysis.h"

// The analysis of the puzzle whose dots stand on the board now (a closed dot
// counts as its colour): the kept one while the dots and size are those it
// was made for, otherwise a fresh AnalysePuzzle.
const PuzzleAnalysis& BoardAnalysis();

// Whether BoardAnalysis would answer without analysing.
bool BoardAnalysisIsKept();
