#include "interaction/puzzle_tools.h"

#include <algorithm>
#include <memory>
#include <string>

#include "board/board_document.h"
#include "interaction/analysis_cache.h"
#include "interaction/interaction.h"
#include "solver/answer_check.h"
#include "solver/solve_context.h"

namespace {

constexpr std::string_view UNIQUE = "解は1つです";
constexpr std::string_view AMBIGUOUS = "解が複数あります";
constexpr std::string_view UNSOLVABLE = "解がありません";
constexpr std::string_view CORRECT = "正解です！";
constexpr std::string_view INCOMPLETE = "ここまでは正しいです";
constexpr std::string_view WRONG = "間違いがあります";
constexpr std::string_view COMMON_WALL_DRAWN = "解が複数あります（共通の線を引きました）";
constexpr std::string_view SOLVING_ONLY = "解答モードで使えます";
constexpr std::string_view AUTO_SOLVED = "自動解答の結果です";
constexpr std::string_view DOT_SUGGESTED = "ここに点を置くと解が1つになります";
constexpr std::string_view NO_DOT_SUGGESTED = "点を1つ置くだけでは解が1つになりません";
constexpr std::string_view CREATION_ONLY = "作成モードで使えます";

// The work areas of the tools run whole, made when first used and kept for
// the program's life. They serve the one thread that owns the board; jobs on
// other threads bring their own.
ToolWorkAreas& WindowWorkAreas()
{
    static ToolWorkAreas areas;
    return areas;
}

// Only the board's own thread looks here: jobs elsewhere are handed what
// is kept, and what they find is kept when they finish.
AnalysisCache& KeptAnalyses()
{
    static AnalysisCache cache;
    return cache;
}

ToolResult Message(std::string_view text, std::vector<LatticePos> circles = {})
{
    return {std::string(text), std::move(circles)};
}

// The board's cells, by lattice position, for which `circled` holds.
template <class Predicate>
std::vector<LatticePos> CellsWhere(Predicate circled)
{
    std::vector<LatticePos> cells;
    for (int x = 2; x <= 2 * board.boardWidth; x += 2)
        for (int y = 2; y <= 2 * board.boardHeight; y += 2)
            if (circled(x, y))
                cells.push_back({x, y});
    return cells;
}

// The cells that the first two divisions give to different dots.
std::vector<LatticePos> DifferingCells(const PuzzleAnalysis& analysis)
{
    return CellsWhere([&](int x, int y) { return analysis.Differs(x, y); });
}

// What CheckPuzzle says of a puzzle without exactly one division.
ToolResult NotUnique(const PuzzleAnalysis& analysis)
{
    if (analysis.divisions == 0)
        return Message(UNSOLVABLE);
    // A stopped analysis knows nothing to say.
    if (analysis.divisions == DIVISIONS_UNKNOWN)
        return {};
    return Message(AMBIGUOUS, DifferingCells(analysis));
}

// Every open cell circled, and their number: what is left for the author
// to settle.
ToolResult OpenCellsResult(const OpenCells& open)
{
    return Message(std::string(AMBIGUOUS) + "（未確定 " + std::to_string(open.count) + " マス）",
        CellsWhere([&](int x, int y) { return open.IsOpen(x, y); }));
}

// `open` is known for a puzzle of two divisions or more.
ToolResult PuzzleCheckResult(const PuzzleAnalysis& analysis, const OpenCells* open)
{
    if (analysis.divisions == MANY_DIVISIONS && open)
        return OpenCellsResult(*open);
    if (analysis.divisions != 1)
        return NotUnique(analysis);
    return Message(std::string(UNIQUE) + "（" + std::string(GradeName(analysis.difficulty)) + "）");
}

ToolResult AnswerCheckResult(const PuzzleAnalysis& analysis)
{
    const AnswerJudgement judgement = JudgeAnswer(board, analysis);
    switch (judgement.verdict) {
    case AnswerVerdict::CORRECT: return Message(CORRECT);
    case AnswerVerdict::INCOMPLETE: return Message(INCOMPLETE);
    case AnswerVerdict::WRONG: return Message(WRONG, {judgement.mark});
    case AnswerVerdict::AMBIGUOUS:
    case AnswerVerdict::UNSOLVABLE:
    case AnswerVerdict::UNKNOWN: break;
    }
    return NotUnique(analysis);
}

ToolResult AfterMoveResult(const PuzzleAnalysis& analysis)
{
    if (JudgeAnswer(board, analysis).verdict == AnswerVerdict::CORRECT)
        return Message(CORRECT);
    return {};
}

// What a tool other than the hint and the suggestion says of the board,
// given the analysis of its dots (and for the puzzle check, its open cells).
ToolResult ResultOf(PuzzleTool tool, const PuzzleAnalysis& analysis, const OpenCells* open = nullptr)
{
    switch (tool) {
    case PuzzleTool::CHECK_PUZZLE: return PuzzleCheckResult(analysis, open);
    case PuzzleTool::CHECK_ANSWER: return AnswerCheckResult(analysis);
    case PuzzleTool::AFTER_MOVE: return AfterMoveResult(analysis);
    case PuzzleTool::HINT:
    case PuzzleTool::SUGGEST_DOT: break;
    }
    return {};
}

ToolResult SuggestionResult(const DotSuggestion& suggestion)
{
    if (suggestion.kind == DotSuggestionKind::FOUND)
        return Message(DOT_SUGGESTED, {suggestion.at});
    return Message(NO_DOT_SUGGESTED);
}

ToolResult PlayHint(const Hint& hint, const PuzzleAnalysis& analysis)
{
    switch (hint.kind) {
    case HintKind::WALL:
    case HintKind::COMMON_WALL: {
        PlayHintWall(hint.at);
        // The hint may be the last wall the solution lacked.
        const ToolResult after = ResultAfterMove();
        if (!after.IsEmpty())
            return Message(after.message, {hint.at});
        return Message(hint.kind == HintKind::WALL ? HintRuleText(hint.rule) : COMMON_WALL_DRAWN, {hint.at});
    }
    case HintKind::WRONG: return Message(WRONG, {hint.at});
    case HintKind::NONE: return Message(CORRECT);
    case HintKind::AMBIGUOUS:
    case HintKind::UNSOLVABLE:
    case HintKind::UNKNOWN: break;
    }
    return NotUnique(analysis);
}

// The next easier grade; NONE below the easiest.
Difficulty EasierGrade(Difficulty grade)
{
    switch (grade) {
    case Difficulty::SEARCH: return Difficulty::TRIAL;
    case Difficulty::TRIAL: return Difficulty::DEDUCTION;
    case Difficulty::DEDUCTION:
    case Difficulty::NONE: break;
    }
    return Difficulty::NONE;
}

// Whether two boards hold the same puzzle: the same size and dots, a closed
// dot counting as its colour. With `marks`, also the same marks, mode and
// moves: all that a hint or an answer check reads.
bool SameBoard(const BoardState& a, const BoardState& b, bool marks)
{
    if (a.boardWidth != b.boardWidth || a.boardHeight != b.boardHeight)
        return false;
    for (int x = 2; x <= 2 * a.boardWidth; ++x) {
        for (int y = 2; y <= 2 * a.boardHeight; ++y) {
            const LatticeNode& p = a.lattice[x][y];
            const LatticeNode& q = b.lattice[x][y];
            if (p.dot % DOT_CLOSED != q.dot % DOT_CLOSED || (marks && p.state != q.state))
                return false;
        }
    }
    if (!marks)
        return true;
    if (a.editMode != b.editMode || a.historyCount != b.historyCount)
        return false;
    const int moves = std::clamp(a.historyCount, 0, HISTORY_CAPACITY);
    return std::equal(a.histX.begin(), a.histX.begin() + moves, b.histX.begin())
           && std::equal(a.histY.begin(), a.histY.begin() + moves, b.histY.begin())
           && std::equal(a.histOld.begin(), a.histOld.begin() + moves, b.histOld.begin());
}

// A tool run whole on the board's thread.
ToolResult UseToolNow(PuzzleTool tool)
{
    if (std::optional<ToolResult> said = ToolAnswerAtOnce(tool))
        return *said;
    ToolJob job = PrepareToolJob(tool);
    WorkToolJob(job, WindowWorkAreas(), {});
    // Without a stop signal the analysis always knows, and the board is as
    // it was asked about.
    return *FinishToolJob(job);
}

} // namespace

const PuzzleAnalysis& BoardAnalysis()
{
    if (const PuzzleAnalysis* kept = KeptAnalyses().Find(board))
        return *kept;
    // Without a stop signal the analysis always knows, so it is kept.
    KeptAnalyses().Keep(board, WindowWorkAreas().Analyser().Analyse(board));
    return *KeptAnalyses().Find(board);
}

bool BoardAnalysisIsKept() { return KeptAnalyses().Find(board) != nullptr; }

std::string_view HintRuleText(HintRule rule)
{
    switch (rule) {
    case HintRule::SEEDING: return "点に接するマスどうしの境目です";
    case HintRule::BETWEEN_BLOCKS: return "別々の点のブロックの境目です";
    case HintRule::SYMMETRY: return "点をはさんだ反対側の線と対称です";
    case HintRule::REACH: return "1つの点からしか届かないマスです";
    case HintRule::EXPANSION: return "1方向にしか伸びられないブロックです";
    case HintRule::TRIAL: return "逆を仮定すると矛盾します";
    case HintRule::ANALYSIS: return "推論で決まらないため解から引きました";
    case HintRule::NONE: break;
    }
    return {};
}

std::string_view GradeName(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::DEDUCTION: return "初級";
    case Difficulty::TRIAL: return "中級";
    case Difficulty::SEARCH: return "上級";
    case Difficulty::NONE: break;
    }
    return {};
}

ToolResult CheckPuzzle() { return UseToolNow(PuzzleTool::CHECK_PUZZLE); }

ToolResult CheckAnswer() { return UseToolNow(PuzzleTool::CHECK_ANSWER); }

ToolResult TakeHint() { return UseToolNow(PuzzleTool::HINT); }

ToolResult ResultAfterMove() { return UseToolNow(PuzzleTool::AFTER_MOVE); }

ToolResult SuggestDot() { return UseToolNow(PuzzleTool::SUGGEST_DOT); }

void PlayHintWall(const LatticePos& at)
{
    if (board.editMode == MODE_CREATE)
        PressModeButton();
    SolvingClick(BUTTON_LEFT, at.x, at.y);
}

ToolResult StartNewPuzzle(int width, int height, uint64_t seed, Difficulty difficulty)
{
    NewPuzzleJob job = PrepareNewPuzzle(width, height, seed, difficulty);
    WorkNewPuzzle(job, WindowWorkAreas(), {});
    return *FinishNewPuzzle(job);
}

// ---- The tools in steps ---------------------------------------------------

ToolWorkAreas::ToolWorkAreas() = default;
ToolWorkAreas::~ToolWorkAreas() = default;

namespace {

// A work area, made the first time it is asked for.
template <class Area>
Area& MadeOnce(std::unique_ptr<Area>& area)
{
    if (!area)
        area = std::make_unique<Area>();
    return *area;
}

} // namespace

PuzzleAnalyser& ToolWorkAreas::Analyser() { return MadeOnce(analyser_); }

UniquePuzzleGenerator& ToolWorkAreas::Generator() { return MadeOnce(generator_); }

SolveContext& ToolWorkAreas::HintSolve() { return MadeOnce(hintSolve_); }

DivisionSearch& ToolWorkAreas::OpenCellSearch() { return MadeOnce(openCellSearch_); }

UniqueDotFinder& ToolWorkAreas::DotFinder() { return MadeOnce(dotFinder_); }

std::optional<ToolResult> ToolAnswerAtOnce(PuzzleTool tool)
{
    switch (tool) {
    case PuzzleTool::CHECK_PUZZLE: break;
    case PuzzleTool::CHECK_ANSWER:
        if (board.editMode == MODE_CREATE)
            return Message(SOLVING_ONLY);
        // The computer's work earns no praise.
        if (board.editMode == MODE_AUTO_SOLVED)
            return Message(AUTO_SOLVED);
        break;
    case PuzzleTool::HINT:
        if (board.editMode == MODE_CREATE)
            return Message(SOLVING_ONLY);
        return std::nullopt;
    case PuzzleTool::AFTER_MOVE:
        // Only walls that already divide the board can be the solution, and
        // only then is the puzzle analysed, so a move stays instant.
        if (board.editMode == MODE_CREATE || !WallsFormADivision(board))
            return ToolResult{};
        break;
    case PuzzleTool::SUGGEST_DOT:
        // A click places the dot only while the puzzle is being made.
        if (board.editMode != MODE_CREATE)
            return Message(CREATION_ONLY);
        return std::nullopt;
    }
    const PuzzleAnalysis* kept = KeptAnalyses().Find(board);
    // The open cells of a puzzle with several divisions take a job.
    if (!kept || (tool == PuzzleTool::CHECK_PUZZLE && kept->divisions == MANY_DIVISIONS))
        return std::nullopt;
    return ResultOf(tool, *kept);
}

ToolJob PrepareToolJob(PuzzleTool tool)
{
    ToolJob job;
    job.tool = tool;
    job.board = std::make_shared<const BoardState>(board);
    if (const PuzzleAnalysis* kept = KeptAnalyses().Find(board))
        job.analysis = *kept;
    return job;
}

void WorkToolJob(ToolJob& job, ToolWorkAreas& areas, const StopSignal& stop)
{
    if (job.tool == PuzzleTool::SUGGEST_DOT) {
        job.suggestion = areas.DotFinder().Find(*job.board, stop);
        return;
    }
    if (!job.analysis)
        job.analysis = areas.Analyser().Analyse(*job.board, stop);
    if (job.tool == PuzzleTool::HINT && job.analysis->divisions != DIVISIONS_UNKNOWN)
        job.hint = FindHint(*job.board, *job.analysis, areas.HintSolve());
    if (job.tool == PuzzleTool::CHECK_PUZZLE && job.analysis->divisions == MANY_DIVISIONS) {
        auto open = std::make_shared<OpenCells>();
        if (areas.OpenCellSearch().FindOpenCells(*job.board, *open, stop) != DIVISIONS_UNKNOWN)
            job.open = std::move(open);
    }
}

std::optional<ToolResult> FinishToolJob(const ToolJob& job)
{
    if (job.tool == PuzzleTool::SUGGEST_DOT) {
        if (job.suggestion.kind == DotSuggestionKind::UNKNOWN || !SameBoard(*job.board, board, false)
            || board.editMode != MODE_CREATE)
            return std::nullopt;
        return SuggestionResult(job.suggestion);
    }
    if (!job.analysis || job.analysis->divisions == DIVISIONS_UNKNOWN)
        return std::nullopt;
    if (!SameBoard(*job.board, board, job.tool != PuzzleTool::CHECK_PUZZLE))
        return std::nullopt;
    KeptAnalyses().Keep(board, *job.analysis);
    if (job.tool == PuzzleTool::HINT)
        return PlayHint(job.hint, *job.analysis);
    // Stopped while the open cells were sought.
    if (job.tool == PuzzleTool::CHECK_PUZZLE && job.analysis->divisions == MANY_DIVISIONS && !job.open)
        return std::nullopt;
    return ResultOf(job.tool, *job.analysis, job.open.get());
}

NewPuzzleJob PrepareNewPuzzle(int width, int height, uint64_t seed, Difficulty asked)
{
    NewPuzzleJob job;
    job.board = std::make_shared<const BoardState>(board);
    job.width = width;
    job.height = height;
    job.seed = seed;
    job.asked = asked;
    return job;
}

// The puzzle is made over a copy of the board it replaces, so that it is
// the same, field for field, as if it had been made on the board itself.
// Small boards seldom or never have puzzles of the higher grades; then the
// nearest grade below is made. Should even the easiest not turn up, the
// puzzle is still unique, of whatever grade it is.
void WorkNewPuzzle(NewPuzzleJob& job, ToolWorkAreas& areas, const StopSignal& stop)
{
    auto puzzle = std::make_shared<BoardState>(*job.board);
    const auto generate = [&](Difficulty grade) {
        return areas.Generator().Generate(*puzzle, job.width, job.height, job.seed, grade, stop);
    };
    Difficulty made = job.asked;
    int blocks = generate(made);
    while (blocks == 0 && made != Difficulty::NONE) {
        made = EasierGrade(made);
        blocks = generate(made);
    }
    if (blocks == GENERATION_STOPPED)
        return;
    if (made == Difficulty::NONE) {
        const PuzzleAnalysis analysis = areas.Analyser().Analyse(*puzzle, stop);
        if (analysis.divisions == DIVISIONS_UNKNOWN)
            return;
        made = analysis.difficulty;
    }
    job.puzzle = std::move(puzzle);
    job.made = made;
}

std::optional<ToolResult> FinishNewPuzzle(const NewPuzzleJob& job)
{
    if (!job.puzzle || !SameBoard(*job.board, board, true))
        return std::nullopt;
    board = *job.puzzle;
    PressModeButton();
    std::string message = "新しい問題（" + std::string(GradeName(job.made)) + "）";
    if (job.asked != Difficulty::NONE && job.made != job.asked)
        message += "：" + std::string(GradeName(job.asked)) + "のない大きさです";
    return Message(message);
}
