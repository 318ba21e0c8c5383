// Loads any bytes and, when the file is accepted, counts the divisions of
// its dots and sorts out its open cells as `korvel-cli analyse --settled`
// does, then runs the tools menu's checks, hint and suggested dot as the
// window runs them, each under a short time limit. Properties: every
// division reported is a valid division of the dots, a second one differs
// from the first, the open cells agree with the count, and every circle a
// tool draws lies on the board.
#include "fuzz_board.h"
#include "interaction/puzzle_tools.h"
#include "solver/brute_force_divisions.h"
#include "solver/division_search.h"

namespace {

// Long enough for most boards, short enough to keep the fuzzer moving; a
// count stopped by it says nothing and is let go.
constexpr double SECONDS_PER_SEARCH = 0.25;

// The divisions counted, 0, 1, MANY_DIVISIONS or DIVISIONS_UNKNOWN.
int CheckCount(DivisionSearch& search)
{
    static Division first;
    static Division second;
    const int divisions = search.Count(board, first, second, StopSignal::After(SECONDS_PER_SEARCH));
    if (divisions == DIVISIONS_UNKNOWN || divisions == 0)
        return divisions;
    if (!brute_force::IsDivisionOfDots(first))
        fuzz::Fail("the first division reported is not a division of the dots");
    if (divisions == MANY_DIVISIONS
        && (!brute_force::IsDivisionOfDots(second)
            || brute_force::SameDivision(first, second, board.boardWidth, board.boardHeight)))
        fuzz::Fail("the second division reported is not another division of the dots");
    return divisions;
}

void CheckOpenCells(DivisionSearch& search, int divisions)
{
    static OpenCells open;
    const int found = search.FindOpenCells(board, open, StopSignal::After(SECONDS_PER_SEARCH));
    if (found == DIVISIONS_UNKNOWN || divisions == DIVISIONS_UNKNOWN)
        return;
    if (found != divisions)
        fuzz::Fail("the open cells were sorted out for another count of divisions");
    const int cells = board.boardWidth * board.boardHeight;
    const bool agrees = divisions == 0 ? open.count == cells : divisions == 1 ? open.count == 0 : open.count >= 2;
    if (!agrees)
        fuzz::Fail("the number of open cells does not fit the count");
}

// Each tool in the steps the window takes: an answer at once, or a job
// worked with a time limit and finished on the board.
void RunTools()
{
    static ToolWorkAreas areas;
    for (const PuzzleTool tool :
        {PuzzleTool::CHECK_PUZZLE, PuzzleTool::CHECK_ANSWER, PuzzleTool::HINT, PuzzleTool::SUGGEST_DOT}) {
        std::optional<ToolResult> result = ToolAnswerAtOnce(tool);
        if (!result) {
            ToolJob job = PrepareToolJob(tool);
            WorkToolJob(job, areas, StopSignal::After(SECONDS_PER_SEARCH));
            result = FinishToolJob(job);
        }
        if (!result)
            continue;
        for (const LatticePos& circle : result->circles) {
            if (circle.x < 2 || circle.x > 2 * board.boardWidth || circle.y < 2 || circle.y > 2 * board.boardHeight)
                fuzz::Fail("a tool circled a place off the board");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzz::LoadInput(data, size))
        return 0;
    static DivisionSearch search;
    CheckOpenCells(search, CheckCount(search));
    RunTools();
    return 0;
}
