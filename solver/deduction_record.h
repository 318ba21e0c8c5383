// Why the automatic solve claimed each cell, and in which order it claimed
// cells and decided edges, for a hint that names the rule behind its wall.
//
// The solve notes here only when its context points to a record
// (SolveContext::record); the automatic solve itself runs without one. A
// trial's claims and edges are noted too and are undone with the lattice
// but not here: a node that a restore frees keeps a stale note until the
// solve claims or decides it again, so a note is read only for a node that
// the lattice shows claimed or decided.
#pragma once

#include <array>
#include <cstdint>

#include "board/board_state.h"

// What claimed a cell.
enum class Deduction : uint8_t {
    NONE,
    SEEDING,    // a cell around a dot
    REACH,      // a cell only one block could still take
    EXPANSION,  // the one cell a piece of a block could grow into
    TRIAL,      // the other owner's trial met a contradiction
    MIRROR,     // the mirror, through the block's dot, of a cell claimed by one of the three above
};

struct DeductionRecord {
    template <typename T>
    using Grid = std::array<std::array<T, LATTICE_DIM>, LATTICE_DIM>;

    Grid<Deduction> claimedBy{};
    Grid<int32_t> order{};  // when a cell was claimed or an edge decided: 1 first, then 2, ...
    int32_t notes = 0;

    // Set by the pass that claims next; a claim's mirror is noted as MIRROR.
    Deduction claimRule = Deduction::NONE;
    bool claimingMirror = false;

    // Out of line, so that the solve's own steps, which call these only
    // when recording, stay as small as they are without.
    void NoteClaim(int x, int y);
    void NoteEdge(int x, int y);
};

// Tells the record, when there is one, what the next claims follow from.
inline void SetClaimRule(DeductionRecord* record, Deduction rule)
{
    if (record)
        record->claimRule = rule;
}
