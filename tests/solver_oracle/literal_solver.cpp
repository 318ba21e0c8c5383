/*
 * Fills the global board in place from its dots and reports through statusCode: STATUS_NONE once
 * every cell is owned, STATUS_INVALID for a contradiction, STATUS_UNSOLVABLE when stuck. Seeding
 * numbers the dots as regions and claims the cells they touch; after that, boundary propagation, a
 * flood from each unowned cell and a flood of each region's pieces repeat while changedFlag
 * reports progress. A round without progress leads to a trial step, which keeps only what a failed
 * trial proves. Floods leave their results in variables shared by the whole solver, so a caller
 * must read them before the next flood starts, and two solves cannot run at once.
 */
#include "literal_solver.h"

#include <array>
#include <cstdint>

#include "board/board_document.h"

namespace literal {
namespace {

struct Pair {
    int a = 0;
    int b = 0;
};

constexpr int QUEUE_SIZE = 1500;
// Highest slot a saved branch may take. Walk writes the slot before it tests the limit, so slot
// 1496 is still written and QUEUE_SIZE must stay larger than that.
constexpr int LAST_BRANCH = 1495;
constexpr int LIST_SIZE = 100;
// Stands in for a score or a count after a flood gave up. Callers act only on 0, 1 or 2, so an
// abandoned flood neither claims a cell nor proves a contradiction.
constexpr int ABANDONED = 100;

using Grid = std::array<std::array<int, LATTICE_DIM>, LATTICE_DIM>;

int changedFlag = 0;
// A byte is enough for a coordinate: on a side of 48 cells the largest is 96.
std::array<std::array<uint8_t, 2>, QUEUE_SIZE> branchQueue;
Grid regionVisited;  // holds the number of the flood that visited, 0 for none
Grid unownedVisited;
Grid trialVisited;
int floodScore = 0;
int floodNumber = 0;
// Set when a region flood touches cells of its own region that an earlier flood of the same pass
// visited; its score then covers only part of the piece.
bool floodMetEarlier = false;
std::array<Pair, LIST_SIZE> candidateList;
int candidateCount = 0;

struct ReacherList {
    std::array<Pair, LIST_SIZE> entries;  // (region, colour)
    int count = 0;
};
ReacherList reacherList;
ReacherList trialReacherList;

LatticeNode& Node(int x, int y) { return board.lattice[x][y]; }
int W() { return board.boardWidth; }
int H() { return board.boardHeight; }
// Mirror positions are tested with this before they are used. The mirror of a cell is again a
// cell: twice the dot's coordinate minus an even number is even.
bool InsideFrame(int x, int y) { return x >= 2 && x <= 2 * W() && y >= 2 && y <= 2 * H(); }

void ClearGrid(Grid& grid)
{
    for (int x = 2; x <= 2 * W(); ++x)
        for (int y = 2; y <= 2 * H(); ++y)
            grid[x][y] = 0;
}

// ---- Seeding and claiming ----

// Dot positions by region id, in the order seeding numbered them. Dots never
// move during a solve, so the scan below only has to confirm the entry.
std::array<Pair, LATTICE_DIM * LATTICE_DIM> dotOfRegion;
int dotCount = 0;

// A closed dot has had DOT_CLOSED added, so it fails the openOnly test but still counts as a dot
// through the test for a positive value.
bool MatchesDot(const LatticeNode& n, int region, bool openOnly)
{
    return n.owner == region && (openOnly ? (n.dot == DOT_WHITE || n.dot == DOT_BLACK) : n.dot > 0);
}

bool FindRegionDot(int region, bool openOnly, int& dx, int& dy)
{
    // The entry settles the look-up, even with a no, while its node still belongs to the region:
    // each dot has a region number of its own, so a scan would find no other. The scan is left for
    // entries whose node has another owner.
    if (region >= 1 && region <= dotCount) {
        const Pair p = dotOfRegion[region - 1];
        if (Node(p.a, p.b).owner == region) {
            if (!MatchesDot(Node(p.a, p.b), region, openOnly))
                return false;
            dx = p.a;
            dy = p.b;
            return true;
        }
    }
    for (int x = 2; x <= 2 * W(); ++x) {
        for (int y = 2; y <= 2 * H(); ++y) {
            if (MatchesDot(Node(x, y), region, openOnly)) {
                dx = x;
                dy = y;
                return true;
            }
        }
    }
    return false;
}

// Claims one cell for a region. A cell already taken, even by the same region, is a contradiction
// and becomes the board's mark; it keeps its owner, and openCellCount stays right because only a
// successful claim lowers it.
void ClaimCell(int x, int y, int value, int region)
{
    LatticeNode& n = Node(x, y);
    if (n.state > 0 || n.owner > 0) {
        board.markX = x;
        board.markY = y;
        board.statusCode = STATUS_INVALID;
        return;
    }
    n.state = value;
    n.owner = region;
    --board.openCellCount;
    changedFlag = 1;
}

// Claims a cell and its mirror image through the region's dot, closed or not. With a dot at (5,
// 4), claiming (2, 4) also claims (8, 4). A taken mirror is a contradiction but sets no mark. The
// first claim is not undone, so a caller that wants to go on must restore a snapshot.
void ClaimMirrored(int x, int y, int value, int region)
{
    ClaimCell(x, y, value, region);
    int dx = 0, dy = 0;
    if (!FindRegionDot(region, false, dx, dy))
        return;
    const int mx = 2 * dx - x, my = 2 * dy - y;
    if (Node(mx, my).state > 0) {
        board.statusCode = STATUS_INVALID;
        return;
    }
    ClaimCell(mx, my, value, region);
    changedFlag = 1;
}

void SeedRegions()
{
    // The reset needs a loop of its own: a dot also claims cells further on in the scan, and a
    // combined loop would wipe those claims when it got there.
    for (int x = 2; x <= 2 * W(); ++x) {
        for (int y = 2; y <= 2 * H(); ++y) {
            LatticeNode& n = Node(x, y);
            n.state = NODE_EMPTY;
            n.owner = 0;
            // Reopens dots that an earlier solve closed: 11 becomes 1 and 12 becomes 2.
            if (n.dot > 10)
                n.dot -= 10;
        }
    }
    board.statusCode = STATUS_NONE;
    board.openCellCount = W() * H();
    dotCount = 0;
    int region = 1;
    for (int x = 2; x <= 2 * W(); ++x) {
        for (int y = 2; y <= 2 * H(); ++y) {
            LatticeNode& n = Node(x, y);
            if (n.dot <= 0)
                continue;
            dotOfRegion[region - 1] = {x, y};
            dotCount = region;
            // The colour a region's cells get is the dot's value plus one.
            const int v = n.dot + 1;
            const bool xOdd = x % 2 != 0, yOdd = y % 2 != 0;
            // The parity of the position tells what the dot sits on: both even is a cell, one odd
            // is an edge between two cells, both odd is a vertex among four. All touched cells
            // belong to the region from the start, so the edges between them are open. Two dots
            // that touch the same cell collide in ClaimCell.
            if (!xOdd && !yOdd) {
                ClaimCell(x, y, v, region);
            } else if (!xOdd && yOdd) {
                n.owner = region;
                ClaimCell(x, y - 1, v, region);
                ClaimCell(x, y + 1, v, region);
                n.state = NODE_OPEN;
            } else if (xOdd && !yOdd) {
                n.owner = region;
                ClaimCell(x - 1, y, v, region);
                ClaimCell(x + 1, y, v, region);
                n.state = NODE_OPEN;
            } else {
                n.owner = region;
                ClaimCell(x - 1, y - 1, v, region);
                ClaimCell(x + 1, y - 1, v, region);
                ClaimCell(x - 1, y + 1, v, region);
                ClaimCell(x + 1, y + 1, v, region);
                Node(x, y - 1).state = NODE_OPEN;
                Node(x, y + 1).state = NODE_OPEN;
                Node(x - 1, y).state = NODE_OPEN;
                Node(x + 1, y).state = NODE_OPEN;
            }
            ++region;
        }
    }
}

// ---- Propagation ----

void SetEdgeIfUndecided(int x, int y, int value)
{
    if (Node(x, y).state == NODE_EMPTY) {
        Node(x, y).state = value;
        changedFlag = 1;
    }
}

// The border of a region is symmetric about its dot, so a wall at (ex, ey) needs one at the
// mirrored edge. If that edge is already open, the two demands contradict each other.
void SetMirrorWall(int ex, int ey, int dx, int dy)
{
    LatticeNode& m = Node(2 * dx - ex, 2 * dy - ey);
    if (m.state == NODE_OPEN) {
        board.statusCode = STATUS_INVALID;
    } else if (m.state == NODE_EMPTY) {
        m.state = NODE_WALL;
        changedFlag = 1;
    }
}

// Decides the edges around every cell of one region. For each cell the order matters: walls that
// follow from the neighbours' owners come first, so that they are mirrored in the same call, and
// only then are the edges left undecided looked for.
void PropagateRegion(int dx, int dy, int region)
{
    bool undecided = false;
    for (int i = 2; i <= 2 * W(); i += 2) {
        for (int j = 2; j <= 2 * H(); j += 2) {
            if (Node(i, j).owner != region)
                continue;
            const int nx[4] = {i, i, i - 2, i + 2};
            const int ny[4] = {j - 2, j + 2, j, j};
            const int ex[4] = {i, i, i - 1, i + 1};
            const int ey[4] = {j - 1, j + 1, j, j};
            for (int k = 0; k < 4; ++k) {
                const int owner = Node(nx[k], ny[k]).owner;
                if (owner > 0)
                    SetEdgeIfUndecided(ex[k], ey[k], owner == region ? NODE_OPEN : NODE_WALL);
            }
            for (int k = 0; k < 4; ++k)
                if (Node(ex[k], ey[k]).state == NODE_WALL)
                    SetMirrorWall(ex[k], ey[k], dx, dy);
            for (int k = 0; k < 4; ++k)
                if (Node(ex[k], ey[k]).state == NODE_EMPTY)
                    undecided = true;
        }
    }
    // With every edge decided the region can't grow, and closing its dot takes it out of later
    // propagation and of the open-dot look-ups. An edge seen as undecided may still be walled by a
    // later cell's mirror; the dot then closes in a later call.
    if (!undecided)
        Node(dx, dy).dot += DOT_CLOSED;
}

void PropagateAll()
{
    for (int x = 2; x <= 2 * W(); ++x)
        for (int y = 2; y <= 2 * H(); ++y)
            if (Node(x, y).dot == DOT_WHITE || Node(x, y).dot == DOT_BLACK)
                PropagateRegion(x, y, Node(x, y).owner);
}

// ---- The branch-saving flood ----

// One flood's rules: which neighbour it walks to, what it does with the
// others, and what a processed cell adds to its score.
struct FloodRules {
    virtual bool Visited(int x, int y) = 0;
    virtual void Mark(int x, int y) = 0;
    virtual bool Eligible(int x, int y) = 0;
    virtual void SideTest(int x, int y, int nx, int ny) = 0;
    // Runs on every arrival, also when the walk comes back to a saved branch cell, so one dot can
    // score more than once. That does no harm, as callers only tell 0 and 1 from the rest.
    virtual void OnProcess(int, int) {}
    virtual void OnCounted(int, int, int, int) {}
};

// False when the flood was abandoned.
bool Walk(int sx, int sy, FloodRules& rules)
{
    // The start fills slot 0 but is not resumed from there, because head moves on before it reads.
    // If the start has several ways out, it is saved again as a branch.
    branchQueue[0] = {static_cast<uint8_t>(sx), static_cast<uint8_t>(sy)};
    int head = 0, last = 0;
    int x = sx, y = sy;
    for (;;) {
        rules.Mark(x, y);
        rules.OnProcess(x, y);
        const int nx[4] = {x, x - 2, x, x + 2};
        const int ny[4] = {y - 2, y, y + 2, y};
        int counted = 0, nextX = 0, nextY = 0;
        // The last eligible neighbour in the order above, left, below, right is the one walked to.
        // This order also fixes the order in which candidates and reachers are found.
        for (int k = 0; k < 4; ++k) {
            if (rules.Eligible(nx[k], ny[k]) && !rules.Visited(nx[k], ny[k])) {
                ++counted;
                nextX = nx[k];
                nextY = ny[k];
                rules.OnCounted(x, y, nx[k], ny[k]);
            } else {
                rules.SideTest(x, y, nx[k], ny[k]);
            }
        }
        // A dead end resumes the oldest saved branch not yet taken up, whose neighbours are then
        // tested afresh. The flood is complete when no saved branch is left.
        if (counted == 0) {
            ++head;
            if (head > last)
                return true;
            x = branchQueue[head][0];
            y = branchQueue[head][1];
            continue;
        }
        // A cell with two or more ways on is saved before one of them is taken. One with three can
        // be saved again on its return, if two are still unvisited then.
        if (counted >= 2) {
            ++last;
            branchQueue[last] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
            if (last > LAST_BRANCH)
                return false;
        }
        x = nextX;
        y = nextY;
    }
}

// Adds an empty neighbour the region could grow into, provided its dot is open and the mirror cell
// is inside the frame and empty too. Each distinct candidate adds 1 to the score, so a cell
// reached from two sides must not count twice.
void AddCandidate(int x, int y, int region)
{
    int dx = 0, dy = 0;
    if (!FindRegionDot(region, true, dx, dy))
        return;
    const int mx = 2 * dx - x, my = 2 * dy - y;
    if (!InsideFrame(mx, my) || Node(mx, my).state != NODE_EMPTY)
        return;
    for (int i = 0; i < candidateCount && i < LIST_SIZE; ++i)
        if (candidateList[i].a == x && candidateList[i].b == y)
            return;
    if (candidateCount < LIST_SIZE)
        candidateList[candidateCount] = {x, y};
    ++candidateCount;
    ++floodScore;
}

struct RegionFloodRules : FloodRules {
    int region = 0;
    bool Visited(int x, int y) override { return regionVisited[x][y] != 0; }
    void Mark(int x, int y) override { regionVisited[x][y] = floodNumber; }
    bool Eligible(int x, int y) override { return Node(x, y).owner == region; }
    void SideTest(int x, int y, int nx, int ny) override
    {
        if (Node(nx, ny).owner == region && regionVisited[nx][ny] != floodNumber)
            floodMetEarlier = true;
        if (Node(nx, ny).state == NODE_EMPTY && Node((x + nx) / 2, (y + ny) / 2).state == NODE_EMPTY)
            AddCandidate(nx, ny, region);
    }
    void OnProcess(int x, int y) override
    {
        if (Node(x, y).dot > 0)
            floodScore += 10;
    }
    void OnCounted(int x, int y, int nx, int ny) override
    {
        // Looks for a dot on the edge being crossed or at either end of it. From (4, 4) to (6, 4)
        // these are (5, 4), (5, 3) and (5, 5). Without this, a piece whose dot is not at a cell
        // centre would look cut off from it.
        const int ex = (x + nx) / 2, ey = (y + ny) / 2;
        int v1x, v1y, v2x, v2y;
        if (nx == x) {  // above or below: the edge is horizontal
            v1x = x - 1, v1y = ey, v2x = x + 1, v2y = ey;
        } else {
            v1x = ex, v1y = y - 1, v2x = ex, v2y = y + 1;
        }
        for (const auto& [px, py] : {std::pair{ex, ey}, {v1x, v1y}, {v2x, v2y}})
            if (Node(px, py).dot > 0)
                floodScore += 10;
    }
};

void FloodRegion(int x, int y, int region)
{
    floodScore = 0;
    candidateCount = 0;
    floodMetEarlier = false;
    RegionFloodRules rules;
    rules.region = region;
    if (!Walk(x, y, rules))
        floodScore = ABANDONED;
}

// Floods each piece of a region and acts on those that don't hold their dot. The score is 10 for
// each dot sighting plus 1 for each candidate: 0 means the piece is cut off for good, 1 means its
// only way to grow is forced, and anything else decides nothing.
void ForcedExpansionPass()
{
    ClearGrid(regionVisited);
    floodNumber = 0;
    for (int x = 2; x <= 2 * W(); x += 2) {
        for (int y = 2; y <= 2 * H(); y += 2) {
            const LatticeNode& start = Node(x, y);
            if (start.state <= 0 || start.dot != 0 || regionVisited[x][y] != 0)
                continue;
            ++floodNumber;
            const int colour = start.state, region = start.owner;
            FloodRegion(x, y, region);
            // A cell claimed during this pass can join a piece already flooded. Its own flood
            // can't enter those visited cells, so a low score would prove nothing.
            if (floodMetEarlier)
                continue;
            if (floodScore == 0) {
                board.statusCode = STATUS_INVALID;
                return;
            }
            if (floodScore == 1)
                ClaimMirrored(candidateList[0].a, candidateList[0].b, colour, region);
        }
    }
}

// Lists a region that could own the flood's start cell (sx, sy), not the cell where the flood met
// it. The start's mirror through the region's open dot must therefore be inside the frame and
// empty. A region met at several places is listed once.
void AddReacher(int sx, int sy, int colour, int region, ReacherList& list)
{
    int dx = 0, dy = 0;
    if (!FindRegionDot(region, true, dx, dy))
        return;
    const int mx = 2 * dx - sx, my = 2 * dy - sy;
    if (!InsideFrame(mx, my) || Node(mx, my).state != NODE_EMPTY)
        return;
    for (int i = 0; i < list.count && i < LIST_SIZE; ++i)
        if (list.entries[i].a == region)
            return;
    if (list.count < LIST_SIZE)
        list.entries[list.count] = {region, colour};
    ++list.count;
}

struct UnownedFloodRules : FloodRules {
    Grid* visited = nullptr;
    ReacherList* list = nullptr;
    int sx = 0, sy = 0;
    bool Visited(int x, int y) override { return (*visited)[x][y] != 0; }
    void Mark(int x, int y) override { (*visited)[x][y] = 1; }
    bool Eligible(int x, int y) override { return Node(x, y).state == NODE_EMPTY; }
    void SideTest(int x, int y, int nx, int ny) override
    {
        const LatticeNode& n = Node(nx, ny);
        if (n.state > NODE_OUTSIDE && Node((x + nx) / 2, (y + ny) / 2).state != NODE_WALL)
            AddReacher(sx, sy, n.state, n.owner, *list);
    }
};

void FloodUnowned(int x, int y, Grid& visited, ReacherList& list)
{
    list.count = 0;
    UnownedFloodRules rules;
    rules.visited = &visited;
    rules.list = &list;
    rules.sx = x;
    rules.sy = y;
    if (!Walk(x, y, rules))
        list.count = ABANDONED;
}

// Asks for each unowned cell which regions could reach it through empty cells. None is a
// contradiction, and a single one must own the cell. Claims take effect at once, so later cells in
// the scan already see them.
void UnownedReachPass()
{
    for (int x = 2; x <= 2 * W(); x += 2) {
        for (int y = 2; y <= 2 * H(); y += 2) {
            if (Node(x, y).state != NODE_EMPTY)
                continue;
            // Each start needs a fresh grid: the mirror test depends on the start cell, so one
            // flood's answer doesn't hold for other cells of the same area.
            ClearGrid(unownedVisited);
            FloodUnowned(x, y, unownedVisited, reacherList);
            if (reacherList.count == 0) {
                board.statusCode = STATUS_INVALID;
                return;
            }
            if (reacherList.count == 1)
                ClaimMirrored(x, y, reacherList.entries[0].b, reacherList.entries[0].a);
        }
    }
}

// ---- Trial step and driver ----

void SnapshotLattice(int mode)
{
    // The lattice copy also holds the dots, so a restore reopens those closed during a trial. The
    // status and the mark are not saved; TrialStep resets the status itself.
    if (mode == 1) {
        board.latticeSnapshot = board.lattice;
        board.openCellCountSnapshot = board.openCellCount;
    } else if (mode == 2) {
        board.lattice = board.latticeSnapshot;
        board.openCellCount = board.openCellCountSnapshot;
    }
}

enum class Iteration { AGAIN, STOP, STALLED };

// One iteration of the three passes, as both driving loops run it.
Iteration Iterate()
{
    changedFlag = 0;
    PropagateAll();
    UnownedReachPass();
    ForcedExpansionPass();
    if (board.statusCode == STATUS_INVALID)
        return Iteration::STOP;
    // The last claims may have left edges undecided, so propagation runs once more. The expansion
    // pass then has no empty cell to offer as a candidate, and a piece without its dot scores 0
    // and makes the full board invalid.
    if (board.openCellCount == 0) {
        PropagateAll();
        ForcedExpansionPass();
        return Iteration::STOP;
    }
    return changedFlag == 1 ? Iteration::AGAIN : Iteration::STALLED;
}

void RunPropagation()
{
    // Runs rounds until the board is full, contradictory or stuck, which leaves STATUS_NONE,
    // STATUS_INVALID or STATUS_UNSOLVABLE. TrialStep counts only STATUS_INVALID as a failed trial.
    board.statusCode = STATUS_NONE;
    Iteration outcome;
    while ((outcome = Iterate()) == Iteration::AGAIN) {
    }
    if (outcome == Iteration::STALLED)
        board.statusCode = STATUS_UNSOLVABLE;
}

void TrialStep()
{
    // One snapshot serves the whole step, since the lattice is back in this state before each
    // further trial.
    SnapshotLattice(1);
    for (int x = 2; x <= 2 * W(); x += 2) {
        for (int y = 2; y <= 2 * H(); y += 2) {
            if (Node(x, y).state != NODE_EMPTY)
                continue;
            ClearGrid(trialVisited);
            FloodUnowned(x, y, trialVisited, trialReacherList);
            // Only cells with exactly two possible owners are tried, because the failure of one
            // then proves the other.
            if (trialReacherList.count != 2)
                continue;
            const Pair a = trialReacherList.entries[0];
            const Pair b = trialReacherList.entries[1];
            ClaimMirrored(x, y, a.b, a.a);
            RunPropagation();
            const bool aFailed = board.statusCode == STATUS_INVALID;
            SnapshotLattice(2);
            board.statusCode = STATUS_NONE;
            ClaimMirrored(x, y, b.b, b.a);
            RunPropagation();
            const bool bFailed = board.statusCode == STATUS_INVALID;
            if (aFailed && bFailed) {
                board.markX = x;
                board.markY = y;
                board.statusCode = STATUS_INVALID;
                return;
            }
            // A trial that didn't fail proves nothing, even if it filled the board, so both are
            // undone. When just one failed, the other region's claim is made again for good and
            // the step ends, so the cheaper passes can build on it.
            SnapshotLattice(2);
            if (bFailed)
                ClaimMirrored(x, y, a.b, a.a);
            else if (aFailed)
                ClaimMirrored(x, y, b.b, b.a);
            board.statusCode = STATUS_NONE;
            if (aFailed || bFailed)
                return;
        }
    }
    // No cell gave a proof, and the lattice is as it was before the step.
    board.statusCode = STATUS_UNSOLVABLE;
}

} // namespace

void RunAutoSolve()
{
    // A contradiction at no position must not show an earlier solve's mark.
    board.markX = 0;
    board.markY = 0;
    SeedRegions();
    if (board.statusCode == STATUS_INVALID)
        return;
    for (;;) {
        const Iteration outcome = Iterate();
        if (outcome == Iteration::STOP)
            return;
        if (outcome == Iteration::AGAIN)
            continue;
        TrialStep();
        // Only STATUS_UNSOLVABLE ends the solve here. After a contradiction in the trial step,
        // Iterate runs its passes once more on the lattice the second trial left, and then stops
        // because the status is still invalid.
        if (board.statusCode == STATUS_UNSOLVABLE)
            return;
    }
}

} // namespace literal
