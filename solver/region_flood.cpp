#include <algorithm>

#include "solver/branch_flood.h"
#include "solver/solve_index.h"
#include "solver/passes.h"

namespace {

// Region floods are numbered across passes; a cell counts as visited in the
// current pass when its number is above the last number of the pass before.
int32_t passFirstFlood = 1;

// A piece that the pass knows holds its dot is not flooded cell by cell: it
// is marked visited as a whole, by the number its flood would have had.
int32_t passNumber = 0;
constexpr int PIECE_SLOTS = LATTICE_DIM * LATTICE_DIM / 4;
std::array<int32_t, PIECE_SLOTS> pieceMarkPass{};
std::array<int32_t, PIECE_SLOTS> pieceMarkFlood{};
std::array<int32_t, MAX_REGIONS + 1> regionClaimPass{};

// Far below the largest int32_t: a pass has fewer floods than cells.
constexpr int32_t FLOOD_NUMBER_LIMIT = 1 << 30;

void StartFloodNumbersAfresh()
{
    for (auto& column : regionVisited)
        column.fill(0);
    pieceMarkPass.fill(0);
    regionClaimPass.fill(0);
    regionFloodNumber = 0;
    passNumber = 0;
}

// The number of the flood of this pass that visited the cell, or 0.
int32_t VisitedBy(int x, int y)
{
    const int32_t number = regionVisited[x][y];
    if (number >= passFirstFlood)
        return number;
    const int piece = PieceOf(x, y);
    return pieceMarkPass[piece] == passNumber ? pieceMarkFlood[piece] : 0;
}

void AddCandidateOfDot(int x, int y, LatticePos dot)
{
    const int mx = 2 * dot.x - x;
    const int my = 2 * dot.y - y;
    if (!IsInsideFrame(mx, my) || board.lattice[mx][my].state != NODE_EMPTY)
        return;
    const int stored = std::min(candidateCount, FLOOD_LIST_CAPACITY);
    for (int i = 0; i < stored; ++i)
        if (candidateList[i] == LatticePos{x, y})
            return;
    if (candidateCount < FLOOD_LIST_CAPACITY)
        candidateList[candidateCount] = {x, y};
    ++candidateCount;
    ++floodScore;
}

int32_t DotScore(int x, int y) { return board.lattice[x][y].dot > 0 ? DOT_SCORE : 0; }

// The walk over one piece of a region, scoring the dots it meets and
// gathering the unowned cells the piece could grow into.
struct RegionFloodRule {
    int region;
    std::optional<LatticePos> openDot;

    void Visit(int x, int y)
    {
        regionVisited[x][y] = regionFloodNumber;
        floodScore += DotScore(x, y);
    }

    bool Eligible(int, int, int nx, int ny)
    {
        if (board.lattice[nx][ny].owner != region)
            return false;
        const int32_t visitedBy = VisitedBy(nx, ny);
        if (visitedBy != 0 && visitedBy != regionFloodNumber)
            floodMetEarlierFlood = true;
        return visitedBy == 0;
    }

    // Stepping across the dot's edge, or past the dot's vertex, means the
    // piece holds the dot.
    void Counted(int x, int y, int nx, int ny)
    {
        const int ex = (x + nx) / 2;
        const int ey = (y + ny) / 2;
        floodScore += DotScore(ex, ey);
        if (ex % 2 == 0)
            floodScore += DotScore(ex - 1, ey) + DotScore(ex + 1, ey);
        else
            floodScore += DotScore(ex, ey - 1) + DotScore(ex, ey + 1);
    }

    void SideTest(int x, int y, int nx, int ny)
    {
        if (openDot && board.lattice[nx][ny].state == NODE_EMPTY
            && board.lattice[(x + nx) / 2][(y + ny) / 2].state == NODE_EMPTY)
            AddCandidateOfDot(nx, ny, *openDot);
    }
};

// Whether the flood of this piece, started now, would walk exactly the piece
// and meet its dot: so when no claim has joined the region's pieces since the
// pass began (the piece is as it was, and no earlier flood of the pass
// touches it), the piece holds a cell the seeding gave the region, and it is
// small enough that its flood cannot give up.
bool PieceHoldsItsDot(int region, int piece)
{
    if (!solveIndexInStep || region < 1 || region > regionDots.count || regionClaimPass[region] == passNumber)
        return false;
    const LatticePos seed = regionDots.seedCell[region];
    return PieceOf(seed.x, seed.y) == piece && PieceSize(piece) <= MAX_SAVED_BRANCHES + 1;
}

enum class FloodOutcome { NOTHING, CONTRADICTION, CLAIM };

// Floods the piece of the owned, dot-less, unvisited cell (x, y). A claim
// is left to the caller: the candidate is the first entry of candidateList.
FloodOutcome FloodAndDeduce(int x, int y)
{
    FloodRegion(x, y, board.lattice[x][y].owner);
    // A flood that ran into an earlier flood's cells saw only part of its
    // piece: what it missed may hold the dot or a candidate.
    if (floodMetEarlierFlood)
        return FloodOutcome::NOTHING;
    if (floodScore == 0) {
        board.statusCode = STATUS_INVALID;
        return FloodOutcome::CONTRADICTION;
    }
    return floodScore == 1 ? FloodOutcome::CLAIM : FloodOutcome::NOTHING;
}

void ClaimCandidate(int startX, int startY)
{
    const LatticeNode& start = board.lattice[startX][startY];
    regionClaimPass[start.owner] = passNumber;
    ClaimMirrored(candidateList[0].x, candidateList[0].y, start.state, start.owner);
}

bool StartsAFlood(int x, int y)
{
    const LatticeNode& cell = board.lattice[x][y];
    return cell.state > 0 && cell.dot == 0 && VisitedBy(x, y) == 0;
}

// Every cell in scan order, as the pass is defined.
void ScanEveryCell()
{
    for (int x = 2; x <= 2 * board.boardWidth; x += 2) {
        for (int y = 2; y <= 2 * board.boardHeight; y += 2) {
            if (!StartsAFlood(x, y))
                continue;
            const int piece = PieceOf(x, y);
            if (PieceHoldsItsDot(board.lattice[x][y].owner, piece)) {
                pieceMarkPass[piece] = passNumber;
                pieceMarkFlood[piece] = ++regionFloodNumber;
                continue;
            }
            const FloodOutcome outcome = FloodAndDeduce(x, y);
            if (outcome == FloodOutcome::CONTRADICTION)
                return;
            if (outcome == FloodOutcome::CLAIM)
                ClaimCandidate(x, y);
        }
    }
}

// When a region's first claim of the pass comes at the scan position
// `claimAt`, the scan has already passed its dot's piece if that piece
// starts earlier; the scan would have marked it visited then.
void MarkPassedDotPiece(int region, int claimAt)
{
    const LatticePos seed = regionDots.seedCell[region];
    const int piece = PieceOf(seed.x, seed.y);
    for (int index = FirstRegionCellIndex(region); index != -1 && index < claimAt;
         index = NextRegionCellIndex(index)) {
        const LatticePos cell = CellOfIndex(index);
        if (board.lattice[cell.x][cell.y].dot == 0 && PieceOf(cell.x, cell.y) == piece) {
            pieceMarkPass[piece] = passNumber;
            pieceMarkFlood[piece] = ++regionFloodNumber;
            return;
        }
    }
}

// A flood gives up only after saving 1496 choices, each followed by a step to
// a cell of its region not visited before, so only in a region of more than
// 1496 cells; and a region grows during the pass only by claiming open cells.
bool NoFloodCanGiveUp() { return LargestRegionCells() + board.openCellCount <= MAX_SAVED_BRANCHES + 1; }

std::array<int32_t, PIECE_SLOTS> pieceStarts;
std::array<int32_t, PIECE_SLOTS> cursorAt;  // per region with a claim: the last cell the scan reached
int cursorCount = 0;

// The same scan, visiting only the cells where the pass can act: the first
// cell of each piece without its dot, and, once a region has made a claim,
// every later cell of that region. Elsewhere a piece holds its dot and no
// earlier flood has touched it, so the scan would only mark it visited;
// MarkPassedDotPiece catches up on that when it comes to matter. Needs
// boards on which no flood gives up.
void ScanWherePassCanAct()
{
    EnsureRegionChains();
    const int startCount = DotlessPieceStarts(pieceStarts);
    int nextStart = 0;
    cursorCount = 0;
    int last = -1;
    for (;;) {
        while (nextStart < startCount && pieceStarts[nextStart] <= last)
            ++nextStart;
        int next = nextStart < startCount ? pieceStarts[nextStart] : -1;
        for (int i = 0; i < cursorCount; ++i) {
            const int after = NextRegionCellIndex(cursorAt[i]);
            if (after != -1 && (next == -1 || after < next))
                next = after;
        }
        if (next == -1)
            return;
        for (int i = 0; i < cursorCount; ++i)
            if (NextRegionCellIndex(cursorAt[i]) == next)
                cursorAt[i] = next;
        last = next;
        const LatticePos cell = CellOfIndex(next);
        if (!StartsAFlood(cell.x, cell.y))
            continue;
        const FloodOutcome outcome = FloodAndDeduce(cell.x, cell.y);
        if (outcome == FloodOutcome::CONTRADICTION)
            return;
        if (outcome != FloodOutcome::CLAIM)
            continue;
        const int region = board.lattice[cell.x][cell.y].owner;
        if (regionClaimPass[region] != passNumber) {
            MarkPassedDotPiece(region, next);
            cursorAt[cursorCount++] = next;
        }
        ClaimCandidate(cell.x, cell.y);
    }
}

} // namespace

void FloodRegion(int x, int y, int region)
{
    floodScore = 0;
    candidateCount = 0;
    floodMetEarlierFlood = false;
    ++regionFloodNumber;
    RegionFloodRule rule{region, FindRegionDot(region, true)};
    if (!RunBranchFlood(x, y, rule))
        floodScore = FLOOD_ABANDONED;
}

void AddCandidate(int x, int y, int region)
{
    if (const std::optional<LatticePos> dot = FindRegionDot(region, true))
        AddCandidateOfDot(x, y, *dot);
}

void ForcedExpansionPass()
{
    // Cells claimed during the pass join their pieces only when it ends, so
    // that the pieces it looks up stay as they were when it began.
    if (regionFloodNumber > FLOOD_NUMBER_LIMIT)
        StartFloodNumbersAfresh();
    ++passNumber;
    passFirstFlood = regionFloodNumber + 1;
    BeginPieceJoinDelay();
    if (solveIndexInStep && NoFloodCanGiveUp())
        ScanWherePassCanAct();
    else
        ScanEveryCell();
    EndPieceJoinDelay();
}
