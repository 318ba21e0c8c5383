/*
 * Starts a solve by giving each dot a region id in scan order and claiming the cells the dot
 * touches, and provides the claims and dot lookups that build on those ids. Claims return nothing:
 * a clash shows only as STATUS_INVALID on the board, so callers have to read the status. The dot
 * table filled while seeding answers lookups directly, with a scan of the lattice as the fallback
 * when it cannot be relied on.
 */
#include "solver/solve_index.h"
#include "solver/passes.h"

namespace {

// The frame search that the table stands in for: the first node in scan
// order that carries the region's id and a dot.
std::optional<LatticePos> SearchRegionDot(const BoardState& board, int region, bool openOnly)
{
    // Cell centres have two even coordinates, the first at (2, 2); odd ones lie between cells. A
    // board 3 wide thus spans x from 2 to 6.
    for (int x = 2; x <= 2 * board.boardWidth; ++x) {
        for (int y = 2; y <= 2 * board.boardHeight; ++y) {
            const LatticeNode& node = board.lattice[x][y];
            if (node.owner == region && (openOnly ? IsOpenDot(node.dot) : node.dot > 0))
                return LatticePos{x, y};
        }
    }
    return std::nullopt;
}

// Frees the interior for a fresh solve: lines, shades and regions go, the
// dots stay and open again.
void ClearInterior(BoardState& board)
{
    // The nodes at 1 and at 2 * width + 1 are left out, so the outer border keeps its state.
    for (int x = 2; x <= 2 * board.boardWidth; ++x) {
        for (int y = 2; y <= 2 * board.boardHeight; ++y) {
            LatticeNode& node = board.lattice[x][y];
            node.state = NODE_EMPTY;
            node.owner = 0;
            if (node.dot > DOT_CLOSED)
                node.dot -= DOT_CLOSED;
        }
    }
}

// The parity of the dot's position tells which cells it touches: one for a centre, two for an
// edge, four for a corner. A dot at (5, 4) claims (4, 4) and (6, 4), with (4, 4) as the seed cell.
void SeedRegion(SolveContext& solve, int x, int y, int region)
{
    BoardState& board = *solve.board;
    std::array<LatticePos, MAX_REGIONS + 1>& seedCell = solve.index.regionDots.seedCell;
    LatticeNode& dotNode = board.lattice[x][y];
    const int value = dotNode.dot + 1;
    const bool oddX = x % 2 != 0;
    const bool oddY = y % 2 != 0;
    if (!oddX && !oddY) {
        seedCell[region] = {x, y};
        ClaimCell(solve, x, y, value, region);
    } else if (!oddX) {
        seedCell[region] = {x, y - 1};
        // No claim covers a dot that lies between cells, so its owner is set here; FindRegionDot
        // compares it with the region.
        dotNode.owner = region;
        ClaimCell(solve, x, y - 1, value, region);
        ClaimCell(solve, x, y + 1, value, region);
        dotNode.state = NODE_OPEN;
    } else if (!oddY) {
        seedCell[region] = {x - 1, y};
        dotNode.owner = region;
        ClaimCell(solve, x - 1, y, value, region);
        ClaimCell(solve, x + 1, y, value, region);
        dotNode.state = NODE_OPEN;
    } else {
        seedCell[region] = {x - 1, y - 1};
        dotNode.owner = region;
        ClaimCell(solve, x - 1, y - 1, value, region);
        ClaimCell(solve, x + 1, y - 1, value, region);
        ClaimCell(solve, x - 1, y + 1, value, region);
        ClaimCell(solve, x + 1, y + 1, value, region);
        // The four nodes between the claimed cells: for a dot at (5, 5) these are (5, 4), (5, 6),
        // (4, 5) and (6, 5).
        board.lattice[x][y - 1].state = NODE_OPEN;
        board.lattice[x][y + 1].state = NODE_OPEN;
        board.lattice[x - 1][y].state = NODE_OPEN;
        board.lattice[x + 1][y].state = NODE_OPEN;
    }
}

} // namespace

void SeedRegions(SolveContext& solve)
{
    BoardState& board = *solve.board;
    RegionDotTable& regionDots = solve.index.regionDots;
    ClearInterior(board);
    board.statusCode = STATUS_NONE;
    // Has to be set before the first claim, as ClaimCell counts it down.
    board.openCellCount = board.boardWidth * board.boardHeight;
    ResetPieces(solve);
    MarkAllRegionsChanged(solve);
    // Stays false until all dots are entered, so that a lookup made meanwhile scans the lattice
    // instead of a half-filled table.
    regionDots.valid = false;
    regionDots.count = 0;
    SetClaimRule(solve.record, Deduction::SEEDING);
    for (int x = 2; x <= 2 * board.boardWidth; ++x) {
        for (int y = 2; y <= 2 * board.boardHeight; ++y) {
            if (board.lattice[x][y].dot <= 0)
                continue;
            // Ids start at 1, since an owner of 0 means unowned.
            const int region = ++regionDots.count;
            regionDots.dot[region] = {x, y};
            SeedRegion(solve, x, y, region);
        }
    }
    // After a failed claim two dots may carry one id; only the search then
    // gives the answer the lattice defines.
    regionDots.valid = board.statusCode != STATUS_INVALID;
}

// Claims one cell for a region, or marks the board invalid and notes where. A cell already claimed
// is a clash even for the same region, and keeps its state and owner.
void ClaimCell(SolveContext& solve, int x, int y, int value, int region)
{
    BoardState& board = *solve.board;
    LatticeNode& cell = board.lattice[x][y];
    if (cell.state > 0 || cell.owner > 0) {
        board.markX = x;
        board.markY = y;
        board.statusCode = STATUS_INVALID;
        return;
    }
    cell.state = value;
    cell.owner = region;
    --board.openCellCount;
    solve.work.changedFlag = 1;
    JoinClaimedCell(solve, x, y);
    MarkCellClaimed(solve, x, y);
}

void ClaimMirrored(SolveContext& solve, int x, int y, int value, int region)
{
    // This claim is not taken back if the mirror cell turns out to be taken.
    ClaimCell(solve, x, y, value, region);
    const std::optional<LatticePos> dot = FindRegionDot(solve, region, false);
    if (!dot)
        return;  // every region id comes from a dot; kept for hand-made lattices
    // The dot is the midpoint of the two cells: with a dot at (5, 4), cell (4, 6) has its mirror
    // at (6, 2).
    const int mx = 2 * dot->x - x;
    const int my = 2 * dot->y - y;
    BoardState& board = *solve.board;
    if (board.lattice[mx][my].state > 0) {
        board.statusCode = STATUS_INVALID;
        return;
    }
    // The flag is up only during the mirror's claim, which sets that claim apart from the first
    // one. The record is optional.
    if (solve.record)
        solve.record->claimingMirror = true;
    ClaimCell(solve, mx, my, value, region);
    if (solve.record)
        solve.record->claimingMirror = false;
    solve.work.changedFlag = 1;
}

std::optional<LatticePos> FindRegionDot(const SolveContext& solve, int region, bool openOnly)
{
    const BoardState& board = *solve.board;
    const RegionDotTable& regionDots = solve.index.regionDots;
    if (!regionDots.valid)
        return SearchRegionDot(board, region, openOnly);
    if (region < 1 || region > regionDots.count)
        return std::nullopt;
    const LatticePos pos = regionDots.dot[region];
    const LatticeNode& node = board.lattice[pos.x][pos.y];
    // A lattice changed by hand since the seeding no longer matches the
    // table; the search still answers for it.
    if (node.owner != region || node.dot <= 0)
        return SearchRegionDot(board, region, openOnly);
    // In a valid table each id belongs to one dot, so if that one is closed there is no open one
    // to search for.
    if (openOnly && !IsOpenDot(node.dot))
        return std::nullopt;
    return pos;
}
