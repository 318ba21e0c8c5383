/*
 * Builds a random puzzle by cutting the board into blocks that are each symmetric about a dot, and
 * can thin out the dots of a board afterwards. Generate walks the cells in shuffled order; each
 * one still free starts a block, for which it draws a target size, picks a seed that fits, grows
 * it and puts a dot at its centre. A one-cell seed fits any free cell, so the blocks end up
 * covering the whole board. Every choice comes from one seeded random sequence, so adding,
 * dropping or reordering a draw changes the puzzle that a given seed yields.
 */
#include "solver/puzzle_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "solver/seeded_random.h"

namespace {

struct Cell {
    int c;
    int r;
};

constexpr int MAX_CELLS = MAX_BOARD_SIDE * MAX_BOARD_SIDE;
constexpr int UNASSIGNED = -1;

// The result is a wish, not a promise: GrowBlock stops short when it runs out of room and may pass
// the target. For MIXED, six rolls in ten ask for a small block, three for a middling one and one
// for a large one.
int TargetSize(SeededRandom& random, BlockSizes sizes)
{
    switch (sizes) {
    case BlockSizes::SMALL: return random.Between(1, 6);
    case BlockSizes::LARGE: return random.Between(6, 24);
    case BlockSizes::MIXED: break;
    }
    const int roll = random.Below(10);
    if (roll < 6)
        return random.Between(1, 5);
    if (roll < 9)
        return random.Between(6, 12);
    return random.Between(13, 30);
}

// A block's seed: the cells around its centre, which sits at the lattice
// position (cx, cy).
struct Seed {
    int cx = 0;
    int cy = 0;
    int cellCount = 0;
    std::array<Cell, 4> cells{};
};

// Takes even positions only, so the division is exact even off the board: x = 0 gives column -1,
// which Free then rejects.
Cell LatticeToCell(int x, int y) { return {(x - 2) / 2, (y - 2) / 2}; }

} // namespace

// The division being built, cell (c, r) both from 0, and the lists the
// building works with.
struct PuzzleGenerator::Layout {
    int width = 0;
    int height = 0;
    // The block's number, counted from 0 and also its index in blockCentre, or UNASSIGNED.
    std::array<std::array<int, MAX_BOARD_SIDE>, MAX_BOARD_SIDE> block{};
    std::array<Cell, MAX_CELLS> cellOrder{};
    std::array<Cell, MAX_CELLS> members{};
    // Each member can offer up to four neighbours, hence the factor.
    std::array<Cell, 4 * MAX_CELLS> frontier{};
    std::array<LatticePos, MAX_CELLS> blockCentre{};

    // The bounds are tested before the array is read, so callers may pass neighbours off the
    // board.
    bool Free(int c, int r) const { return c >= 0 && c < width && r >= 0 && r < height && block[c][r] == UNASSIGNED; }

    // The seeds that hold (c, r) and fit among the free cells: its own
    // centre, an edge to a free neighbour, a vertex of a free 2 x 2 square.
    int FeasibleSeeds(int c, int r, std::array<Seed, 9>& seeds) const
    {
        // At most 1 + 4 + 4 = 9 seeds. The caller passes a free cell, and the single-cell seed
        // must stay first because Generate picks it by index. For cell (0, 0), the side (1, 0)
        // gives the centre (3, 2) and the corner (1, 1) gives (3, 3).
        int count = 0;
        seeds[count++] = {2 * c + 2, 2 * r + 2, 1, {{{c, r}}}};
        constexpr std::array<std::pair<int, int>, 4> sides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        for (auto [dc, dr] : sides) {
            if (Free(c + dc, r + dr))
                seeds[count++] = {2 * c + 2 + dc, 2 * r + 2 + dr, 2, {{{c, r}, {c + dc, r + dr}}}};
        }
        constexpr std::array<std::pair<int, int>, 4> corners = {{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
        for (auto [dc, dr] : corners) {
            if (Free(c + dc, r) && Free(c, r + dr) && Free(c + dc, r + dr))
                seeds[count++] = {2 * c + 2 + dc, 2 * r + 2 + dr, 4,
                    {{{c, r}, {c + dc, r}, {c, r + dr}, {c + dc, r + dr}}}};
        }
        return count;
    }

    // Grows a block around the seed by pairs of cells mirrored through its
    // centre: a cell beside the block brings its mirror, which lies beside
    // the mirrored block, so the block stays connected and symmetric.
    int GrowBlock(const Seed& seed, int id, int target, SeededRandom& random)
    {
        int size = 0;
        for (int i = 0; i < seed.cellCount; ++i) {
            members[size++] = seed.cells[i];
            block[seed.cells[i].c][seed.cells[i].r] = id;
        }
        // Cells come in pairs, so a one-cell seed with target 4 ends at 5, and a four-cell seed
        // with target 2 stays at 4. The options are collected afresh each round because the last
        // pair changed what is free.
        while (size < target) {
            int options = 0;
            for (int i = 0; i < size; ++i) {
                constexpr std::array<std::pair<int, int>, 4> sides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
                for (auto [dc, dr] : sides) {
                    const Cell next{members[i].c + dc, members[i].r + dr};
                    if (!Free(next.c, next.r))
                        continue;
                    const Cell mirror = LatticeToCell(2 * seed.cx - (2 * next.c + 2), 2 * seed.cy - (2 * next.r + 2));
                    // Both halves must be free and distinct, or a cell would be entered twice.
                    // With the centre at (3, 2), cell (2, 0) mirrors to column -1, so that pair is
                    // dropped.
                    if ((mirror.c != next.c || mirror.r != next.r) && Free(mirror.c, mirror.r))
                        frontier[options++] = next;
                }
            }
            if (options == 0)
                break;
            // A cell that touches several members is listed once for each, which makes it likelier
            // to be drawn.
            const Cell next = frontier[random.Below(options)];
            const Cell mirror = LatticeToCell(2 * seed.cx - (2 * next.c + 2), 2 * seed.cy - (2 * next.r + 2));
            for (const Cell cell : {next, mirror}) {
                members[size++] = cell;
                block[cell.c][cell.r] = id;
            }
        }
        return size;
    }
};

PuzzleGenerator::PuzzleGenerator() : layout_(std::make_unique<Layout>()) {}

PuzzleGenerator::~PuzzleGenerator() = default;

// Width and height must not exceed MAX_BOARD_SIDE; nothing here checks them. Returns the number of
// blocks, and fills `made` only when it is given.
int PuzzleGenerator::Generate(BoardState& board, int width, int height, uint64_t seed, BlockSizes sizes, Division* made)
{
    Layout& layout = *layout_;
    SeededRandom random(seed);
    layout.width = width;
    layout.height = height;
    int cellCount = 0;
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r) {
            layout.block[c][r] = UNASSIGNED;
            layout.cellOrder[cellCount++] = {c, r};
        }
    }
    for (int i = cellCount - 1; i > 0; --i)
        std::swap(layout.cellOrder[i], layout.cellOrder[random.Below(i + 1)]);

    board.boardWidth = static_cast<int8_t>(width);
    board.boardHeight = static_cast<int8_t>(height);
    ResetBoard(board);
    board.openCellCount = 0;
    board.historyCount = 0;

    int blocks = 0;
    std::array<Seed, 9> seeds;
    for (int i = 0; i < cellCount; ++i) {
        const Cell start = layout.cellOrder[i];
        if (!layout.Free(start.c, start.r))
            continue;
        const int target = TargetSize(random, sizes);
        // A one-cell block can only sit on its own centre.
        const int feasible = layout.FeasibleSeeds(start.c, start.r, seeds);
        // With target 1 no seed is drawn, so the random sequence moves on one step less.
        const Seed& chosen = target == 1 ? seeds[0] : seeds[random.Below(feasible)];
        layout.GrowBlock(chosen, blocks, target, random);
        board.lattice[chosen.cx][chosen.cy].dot = random.Below(2) == 0 ? DOT_WHITE : DOT_BLACK;
        layout.blockCentre[blocks] = {chosen.cx, chosen.cy};
        ++blocks;
    }
    // Every cell has a block by now, so the lookup never meets UNASSIGNED.
    if (made) {
        for (int c = 0; c < width; ++c)
            for (int r = 0; r < height; ++r)
                made->dotOf[c][r] = layout.blockCentre[layout.block[c][r]];
    }
    return blocks;
}

int RemoveDots(BoardState& board, double share, uint64_t seed)
{
    std::vector<LatticePos> dots;
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (board.lattice[x][y].dot > 0)
                dots.push_back({x, y});
    const int dotCount = static_cast<int>(dots.size());
    // Halves round away from zero: a share of 0.25 of 10 dots removes 3. The clamp keeps a share
    // below 0 or above 1 within the dots there are.
    const int removals = std::clamp(static_cast<int>(std::lround(share * dotCount)), 0, dotCount);
    // The first `removals` places of a random shuffle, drawn one by one.
    SeededRandom random(seed);
    for (int i = 0; i < removals; ++i) {
        // Draws only from places i onwards, so no dot is picked twice.
        std::swap(dots[i], dots[i + random.Below(dotCount - i)]);
        board.lattice[dots[i].x][dots[i].y].dot = DOT_NONE;
    }
    return removals;
}
