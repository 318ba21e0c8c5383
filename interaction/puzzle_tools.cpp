#include "interaction/puzzle_tools.h"

#include <memory>
#include <string>

#include "board/board_document.h"
#include "interaction/analysis_cache.h"
#include "interaction/interaction.h"
#include "solver/answer_check.h"
#include "solver/hint.h"
#include "solver/solve_context.h"
#include "solver/unique_puzzle.h"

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

// The tools' work areas, made when first used and kept for the program's
// life. They serve the one thread that runs the tools.
PuzzleAnalyser& Analyser()
{
    static PuzzleAnalyser analyser;
    return analyser;
}

AnalysisCache& KeptAnalyses()
{
    static AnalysisCache cache;
    return cache;
}

SolveContext& HintSolver()
{
    static const auto solve = std::make_unique<SolveContext>();
    return *solve;
}

UniquePuzzleGenerator& Generator()
{
    static UniquePuzzleGenerator generator;
    return generator;
}

ToolResult Message(std::string_view text, std::vector<LatticePos> circles = {})
{
    return {std::string(text), std::move(circles)};
}

// The cells that the first two divisions give to different dots.
std::vector<LatticePos> DifferingCells(const PuzzleAnalysis& analysis)
{
    std::vector<LatticePos> cells;
    for (int x = 2; x <= 2 * board.boardWidth; x += 2)
        for (int y = 2; y <= 2 * board.boardHeight; y += 2)
            if (analysis.Differs(x, y))
                cells.push_back({x, y});
    return cells;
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

} // namespace

const PuzzleAnalysis& BoardAnalysis()
{
    if (const PuzzleAnalysis* kept = KeptAnalyses().Find(board))
        return *kept;
    // Without a stop signal the analysis always knows, so it is kept.
    KeptAnalyses().Keep(board, Analyser().Analyse(board));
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

ToolResult CheckPuzzle()
{
    const PuzzleAnalysis& analysis = BoardAnalysis();
    if (analysis.divisions != 1)
        return NotUnique(analysis);
    return Message(std::string(UNIQUE) + "（" + std::string(GradeName(analysis.difficulty)) + "）");
}

ToolResult CheckAnswer()
{
    if (board.editMode == MODE_CREATE)
        return Message(SOLVING_ONLY);
    // The computer's work earns no praise.
    if (board.editMode == MODE_AUTO_SOLVED)
        return Message(AUTO_SOLVED);
    const PuzzleAnalysis& analysis = BoardAnalysis();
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

ToolResult TakeHint()
{
    if (board.editMode == MODE_CREATE)
        return Message(SOLVING_ONLY);
    const PuzzleAnalysis& analysis = BoardAnalysis();
    const Hint hint = FindHint(board, analysis, HintSolver());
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

ToolResult ResultAfterMove()
{
    // Only walls that already divide the board can be the solution, and
    // only then is the puzzle analysed, so a move stays instant.
    if (board.editMode == MODE_CREATE || !WallsFormADivision(board))
        return {};
    if (JudgeAnswer(board, BoardAnalysis()).verdict == AnswerVerdict::CORRECT)
        return Message(CORRECT);
    return {};
}

void PlayHintWall(const LatticePos& at)
{
    if (board.editMode == MODE_CREATE)
        PressModeButton();
    SolvingClick(BUTTON_LEFT, at.x, at.y);
}

ToolResult StartNewPuzzle(int width, int height, uint64_t seed, Difficulty difficulty)
{
    // Small boards seldom or never have puzzles of the higher grades; then
    // the nearest grade below is made. Should even the easiest not turn up,
    // the puzzle is still unique, of whatever grade it is.
    Difficulty made = difficulty;
    while (made != Difficulty::NONE && Generator().Generate(board, width, height, seed, made) == 0)
        made = EasierGrade(made);
    if (made == Difficulty::NONE) {
        Generator().Generate(board, width, height, seed, Difficulty::NONE);
        made = BoardAnalysis().difficulty;
    }
    PressModeButton();
    std::string message = "新しい問題（" + std::string(GradeName(made)) + "）";
    if (difficulty != Difficulty::NONE && made != difficulty)
        message += "：" + std::string(GradeName(difficulty)) + "のない大きさです";
    return Message(message);
}
