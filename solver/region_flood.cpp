#include <algorithm>

#include "solver/branch_flood.h"
#include "solver/solve_index.h"
#include "solver/passes.h"

namespace {

// Far below the largest int32_t: a pass has fewer floods than cells.
constexpr int32_t FLOOD_NUMBER_LIMIT = 1 << 30;

void StartFloodNumbersAfresh(SolveContext& solve)
{
    for (auto& column : solve.work.regionVisited)
        column.fill(0);
    solve.expansion.pieceMarkPass.fill(0);
    solve.expansion.regionClaimPass.fill(0);
    solve.work.regionFloodNumber = 0;
    solve.expansion.passNumber = 0;
}

// The number of the flood of this pass that visited the cell, or 0.
int32_t VisitedBy(SolveContext& solve, int x, int y)
{
    const ExpansionMarks& marks = solve.expansion;
    const int32_t number = solve.work.regionVisited[x][y];
    if (number >= marks.passFirstFlood)
        return number;
    const int piece = PieceOf(solve, x, y);
    return marks.pieceMarkPass[piece] == marks.passNumber ? marks.pieceMarkFlood[piece] : 0;
}

void AddCandidateOfDot(SolveContext& solve, int x, int y, LatticePos dot)
{
    const BoardState& board = *solve.board;
    SolveWorkAreas& work = solve.work;
    const int mx = 2 * dot.x - x;
    const int my = 2 * dot.y - y;
    if (!IsInsideFrame(board, mx, my) || board.lattice[mx][my].state != NODE_EMPTY)
        return;
    const int stored = std::min(work.candidateCount, FLOOD_LIST_CAPACITY);
    for (int i = 0; i < stored; ++i)
        if (work.candidateList[i] == LatticePos{x, y})
            return;
    if (work.candidateCount < FLOOD_LIST_CAPACITY)
        work.candidateList[work.candidateCount] = {x, y};
    ++work.candidateCount;
    ++work.floodScore;
}

// The walk over one piece of a region, scoring the dots it meets and
// gathering the unowned cells the piece could grow into.
struct RegionFloodRule {
    SolveContext& solve;
    const Lattice& lattice;
    int region;
    std::optional<LatticePos> openDot;

    int32_t DotScore(int x, int y) const { return lattice[x][y].dot > 0 ? DOT_SCORE : 0; }

    void Visit(int x, int y)
    {
        solve.work.regionVisited[x][y] = solve.work.regionFloodNumber;
        solve.work.floodScore += DotScore(x, y);
    }

    bool Eligible(int, int, int nx, int ny)
    {
        if (lattice[nx][ny].owner != region)
            return false;
        const int32_t visitedBy = VisitedBy(solve, nx, ny);
        if (visitedBy != 0 && visitedBy != solve.work.regionFloodNumber)
            solve.work.floodMetEarlierFlood = true;
        return visitedBy == 0;
    }

    // Stepping across the dot's edge, or past the dot's vertex, means the
    // piece holds the dot.
    void Counted(int x, int y, int nx, int ny)
    {
        const int ex = (x + nx) / 2;
        const int ey = (y + ny) / 2;
        int32_t& score = solve.work.floodScore;
        score += DotScore(ex, ey);
        if (ex % 2 == 0)
            score += DotScore(ex - 1, ey) + DotScore(ex + 1, ey);
        else
            score += DotScore(ex, ey - 1) + DotScore(ex, ey + 1);
    }

    void SideTest(int x, int y, int nx, int ny)
    {
        if (openDot && lattice[nx][ny].state == NODE_EMPTY && lattice[(x + nx) / 2][(y + ny) / 2].state == NODE_EMPTY)
            AddCandidateOfDot(solve, nx, ny, *openDot);
    }
};

// Whether the flood of this piece, started now, would walk exactly the piece
// and meet its dot: so when no claim has joined the region's pieces since the
// pass began (the piece is as it was, and no earlier flood of the pass
// touches it), the piece holds a cell the seeding gave the region, and it is
// small enough that its flood cannot give up.
bool PieceHoldsItsDot(SolveContext& solve, int region, int piece)
{
    const RegionDotTable& regionDots = solve.index.regionDots;
    if (!solve.index.inStep || region < 1 || region > regionDots.count
        || solve.expansion.regionClaimPass[region] == solve.expansion.passNumber)
        return false;
    const LatticePos seed = regionDots.seedCell[region];
    return PieceOf(solve, seed.x, seed.y) == piece && PieceSize(solve, piece) <= MAX_SAVED_BRANCHES + 1;
}

// Marks the piece visited as a whole, by the number its flood would have had.
void MarkPieceVisited(SolveContext& solve, int piece)
{
    solve.expansion.pieceMarkPass[piece] = solve.expansion.passNumber;
    solve.expansion.pieceMarkFlood[piece] = ++solve.work.regionFloodNumber;
}

enum class FloodOutcome { NOTHING, CONTRADICTION, CLAIM };

// Floods the piece of the owned, dot-less, unvisited cell (x, y). A claim
// is left to the caller: the candidate is the first entry of candidateList.
FloodOutcome FloodAndDeduce(SolveContext& solve, int x, int y)
{
    FloodRegion(solve, x, y, solve.board->lattice[x][y].owner);
    // A flood that ran into an earlier flood's cells saw only part of its
    // piece: what it missed may hold the dot or a candidate.
    if (solve.work.floodMetEarlierFlood)
        return FloodOutcome::NOTHING;
    if (solve.work.floodScore == 0) {
        solve.board->statusCode = STATUS_INVALID;
        return FloodOutcome::CONTRADICTION;
    }
    return solve.work.floodScore == 1 ? FloodOutcome::CLAIM : FloodOutcome::NOTHING;
}

void ClaimCandidate(SolveContext& solve, int startX, int startY)
{
    const LatticeNode& start = solve.board->lattice[startX][startY];
    solve.expansion.regionClaimPass[start.owner] = solve.expansion.passNumber;
    const LatticePos candidate = solve.work.candidateList[0];
    ClaimMirrored(solve, candidate.x, candidate.y, start.state, start.owner);
}

bool StartsAFlood(SolveContext& solve, int x, int y)
{
    const LatticeNode& cell = solve.board->lattice[x][y];
    return cell.state > 0 && cell.dot == 0 && VisitedBy(solve, x, y) == 0;
}

// Every cell in scan order, as the pass is defined.
void ScanEveryCell(SolveContext& solve)
{
    const BoardState& board = *solve.board;
    for (int x = 2; x <= 2 * board.boardWidth; x += 2) {
        for (int y = 2; y <= 2 * board.boardHeight; y += 2) {
            if (!StartsAFlood(solve, x, y))
                continue;
            const int piece = PieceOf(solve, x, y);
            if (PieceHoldsItsDot(solve, board.lattice[x][y].owner, piece)) {
                MarkPieceVisited(solve, piece);
                continue;
            }
            const FloodOutcome outcome = FloodAndDeduce(solve, x, y);
            if (outcome == FloodOutcome::CONTRADICTION)
                return;
            if (outcome == FloodOutcome::CLAIM)
                ClaimCandidate(solve, x, y);
        }
    }
}

// When a region's first claim of the pass comes at the scan position
// `claimAt`, the scan has already passed its dot's piece if that piece
// starts earlier; the scan would have marked it visited then.
void MarkPassedDotPiece(SolveContext& solve, int region, int claimAt)
{
    const LatticePos seed = solve.index.regionDots.seedCell[region];
    const int piece = PieceOf(solve, seed.x, seed.y);
    for (int index = FirstRegionCellIndex(solve, region); index != -1 && index < claimAt;
         index = NextRegionCellIndex(solve, index)) {
        const LatticePos cell = CellOfIndex(index);
        if (solve.board->lattice[cell.x][cell.y].dot == 0 && PieceOf(solve, cell.x, cell.y) == piece) {
            MarkPieceVisited(solve, piece);
            return;
        }
    }
}

// A flood gives up only after saving 1496 choices, each followed by a step to
// a cell of its region not visited before, so only in a region of more than
// 1496 cells; and a region grows during the pass only by claiming open cells.
bool NoFloodCanGiveUp(const SolveContext& solve)
{
    return LargestRegionCells(solve) + solve.board->openCellCount <= MAX_SAVED_BRANCHES + 1;
}

// The same scan, visiting only the cells where the pass can act: the first
// cell of each piece without its dot, and, once a region has made a claim,
// every later cell of that region. Elsewhere a piece holds its dot and no
// earlier flood has touched it, so the scan would only mark it visited;
// MarkPassedDotPiece catches up on that when it comes to matter. Needs
// boards on which no flood gives up.
void ScanWherePassCanAct(SolveContext& solve)
{
    ExpansionMarks& marks = solve.expansion;
    EnsureRegionChains(solve);
    const int startCount = DotlessPieceStarts(solve, marks.pieceStarts);
    int nextStart = 0;
    marks.cursorCount = 0;
    int last = -1;
    for (;;) {
        while (nextStart < startCount && marks.pieceStarts[nextStart] <= last)
            ++nextStart;
        int next = nextStart < startCount ? marks.pieceStarts[nextStart] : -1;
        for (int i = 0; i < marks.cursorCount; ++i) {
            const int after = NextRegionCellIndex(solve, marks.cursorAt[i]);
            if (after != -1 && (next == -1 || after < next))
                next = after;
        }
        if (next == -1)
            return;
        for (int i = 0; i < marks.cursorCount; ++i)
            if (NextRegionCellIndex(solve, marks.cursorAt[i]) == next)
                marks.cursorAt[i] = next;
        last = next;
        const LatticePos cell = CellOfIndex(next);
        if (!StartsAFlood(solve, cell.x, cell.y))
            continue;
        const FloodOutcome outcome = FloodAndDeduce(solve, cell.x, cell.y);
        if (outcome == FloodOutcome::CONTRADICTION)
            return;
        if (outcome != FloodOutcome::CLAIM)
            continue;
        const int region = solve.board->lattice[cell.x][cell.y].owner;
        if (marks.regionClaimPass[region] != marks.passNumber) {
            MarkPassedDotPiece(solve, region, next);
            marks.cursorAt[marks.cursorCount++] = next;
        }
        ClaimCandidate(solve, cell.x, cell.y);
    }
}

} // namespace

void FloodRegion(SolveContext& solve, int x, int y, int region)
{
    SolveWorkAreas& work = solve.work;
    work.floodScore = 0;
    work.candidateCount = 0;
    work.floodMetEarlierFlood = false;
    ++work.regionFloodNumber;
    RegionFloodRule rule{solve, solve.board->lattice, region, FindRegionDot(solve, region, true)};
    if (!RunBranchFlood(work.branchQueue, x, y, rule))
        work.floodScore = FLOOD_ABANDONED;
}

void AddCandidate(SolveContext& solve, int x, int y, int region)
{
    if (const std::optional<LatticePos> dot = FindRegionDot(solve, region, true))
        AddCandidateOfDot(solve, x, y, *dot);
}

void ForcedExpansionPass(SolveContext& solve)
{
    // Cells claimed during the pass join their pieces only when it ends, so
    // that the pieces it looks up stay as they were when it began.
    if (solve.work.regionFloodNumber > FLOOD_NUMBER_LIMIT)
        StartFloodNumbersAfresh(solve);
    ++solve.expansion.passNumber;
    solve.expansion.passFirstFlood = solve.work.regionFloodNumber + 1;
    BeginPieceJoinDelay(solve);
    SetClaimRule(solve.record, Deduction::EXPANSION);
    if (solve.index.inStep && NoFloodCanGiveUp(solve))
        ScanWherePassCanAct(solve);
    else
        ScanEveryCell(solve);
    EndPieceJoinDelay(solve);
}
