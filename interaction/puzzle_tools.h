// The tools menu's commands over the board: check the puzzle, check the
// hand solution, take a hint, start a new puzzle to play, and the check
// after every move that says when the hand solution is complete. Each
// returns what the view shows until the next click (render/tool_result.h);
// none paints. The analysis they judge by is kept per dot layout
// (interaction/analysis_cache.h), so only the first call for a puzzle
// analyses.
//
// Each tool comes whole, run at once on the board's own thread, and in the
// steps the window takes so that a long analysis or generation never holds
// it up: what it can say at once; else a job prepared from a copy of the
// board, worked on any thread with work areas of its own, and finished back
// on the board's thread, where its result is mapped and shown, or dropped
// when the board has changed meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "render/tool_result.h"
#include "solver/analysis.h"
#include "solver/division_search.h"
#include "solver/hint.h"
#include "solver/unique_dot.h"
#include "solver/unique_puzzle.h"

struct SolveContext;

// The analysis of the puzzle on the board: the kept one while the dots and
// size are those it was made for, otherwise a fresh one, kept from then on.
const PuzzleAnalysis& BoardAnalysis();

// Whether BoardAnalysis would answer without analysing.
bool BoardAnalysisIsKept();

// Any mode: whether the dots allow exactly one division, with its grade; two
// or more, with every open cell circled (one that two divisions give to
// different dots) and their number; or none.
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

// Creation mode: circles a position where one more dot leaves the puzzle
// exactly one division (solver/unique_dot.h), where a click then places it,
// or says that no single dot does. In solving modes only says where it
// works.
ToolResult SuggestDot();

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

// ---- The tools in steps ---------------------------------------------------

// What the window shows while a job has run for a while, and once the user
// has stopped it.
inline constexpr std::string_view TOOL_WORKING = "解析中…（Escで中止）";
inline constexpr std::string_view TOOL_STOPPED = "解析を中止しました";

enum class PuzzleTool { CHECK_PUZZLE, CHECK_ANSWER, HINT, AFTER_MOVE, SUGGEST_DOT };

// The work areas of a job: an analyser, a puzzle generator, a solve context
// for hints, a division search for open cells and a finder of one more dot,
// each made when first asked for, by the thread that uses it, and reused
// from then on. One serves one thread at a time.
class ToolWorkAreas {
public:
    ToolWorkAreas();
    ~ToolWorkAreas();
    ToolWorkAreas(const ToolWorkAreas&) = delete;
    ToolWorkAreas& operator=(const ToolWorkAreas&) = delete;

    PuzzleAnalyser& Analyser();
    UniquePuzzleGenerator& Generator();
    SolveContext& HintSolve();
    DivisionSearch& OpenCellSearch();
    UniqueDotFinder& DotFinder();

private:
    std::unique_ptr<PuzzleAnalyser> analyser_;
    std::unique_ptr<UniquePuzzleGenerator> generator_;
    std::unique_ptr<SolveContext> hintSolve_;
    std::unique_ptr<DivisionSearch> openCellSearch_;
    std::unique_ptr<UniqueDotFinder> dotFinder_;
};

// What a tool says without a job: a message of the mode, nothing to check
// after a move whose walls divide nothing, or the kept analysis mapped. A
// hint always needs a job, for its deduction, and so do the open cells of a
// puzzle check with several divisions and a suggested dot. Reads the board.
std::optional<ToolResult> ToolAnswerAtOnce(PuzzleTool tool);

// A tool's job: the board as it was asked about, and what working on it
// finds.
struct ToolJob {
    PuzzleTool tool = PuzzleTool::CHECK_PUZZLE;
    std::shared_ptr<const BoardState> board;
    std::optional<PuzzleAnalysis> analysis;  // of its dots: kept, or found by the work
    Hint hint;                               // for HINT
    // For CHECK_PUZZLE on two divisions or more; none once stopped.
    std::shared_ptr<const OpenCells> open;
    DotSuggestion suggestion{DotSuggestionKind::UNKNOWN, {}};  // for SUGGEST_DOT
};

// A copy of the board, and the analysis kept for its dots if there is one.
ToolJob PrepareToolJob(PuzzleTool tool);

// Analyses the job's board unless its analysis is kept, and finds the hint,
// the open cells of a puzzle check with two divisions or more, or the dot a
// suggestion needs (which needs no analysis). Runs on any thread: it reads
// the job and changes only the job and the work areas. Once `stop` asks it
// to stop, what it was finding is unknown.
void WorkToolJob(ToolJob& job, ToolWorkAreas& areas, const StopSignal& stop);

// On the board's thread: keeps the analysis and maps what the job found to
// what the view shows; a hint's wall is drawn as TakeHint draws it. Nothing
// when the job was stopped, or when the board is no longer the one it was
// asked about: other dots, or for a tool that reads the marks, other marks,
// mode or moves.
std::optional<ToolResult> FinishToolJob(const ToolJob& job);

// The job of a new puzzle: the board it replaces, what was asked for, and
// the puzzle made (none once stopped) with its grade.
struct NewPuzzleJob {
    std::shared_ptr<const BoardState> board;
    int width = 0;
    int height = 0;
    uint64_t seed = 0;
    Difficulty asked = Difficulty::NONE;
    std::shared_ptr<BoardState> puzzle;
    Difficulty made = Difficulty::NONE;
};

NewPuzzleJob PrepareNewPuzzle(int width, int height, uint64_t seed, Difficulty asked);

// Makes the puzzle from a copy of the job's board. Runs on any thread, as
// WorkToolJob does.
void WorkNewPuzzle(NewPuzzleJob& job, ToolWorkAreas& areas, const StopSignal& stop);

// On the board's thread: replaces the board as StartNewPuzzle does. Nothing
// when the job was stopped or the board has changed since it was asked for.
std::optional<ToolResult> FinishNewPuzzle(const NewPuzzleJob& job);
