// Everything the automatic solve works with besides the board: the work
// areas of its floods, the index it keeps in step with the lattice, the
// unowned areas, the list of written nodes and the passes' own marks.
//
// A context is large (about 3.5 MB), so it lives on the heap:
// std::make_unique<SolveContext>(). Allocate one and reuse it; every solve
// starts it afresh. One context serves one thread at a time; solves on
// several threads each need their own. The passes (solver/passes.h) work on
// the board that `board` points to: RunAutoSolve sets it, and a caller that
// runs the passes one by one sets it first.
#pragma once

#include "board/board_state.h"
#include "solver/deduction_record.h"
#include "solver/expansion_marks.h"
#include "solver/solve_index.h"
#include "solver/unowned_areas.h"
#include "solver/work_areas.h"
#include "solver/written_nodes.h"

struct SolveContext {
    BoardState* board = nullptr;

    SolveWorkAreas work;
    SolveIndex index;
    ExpansionMarks expansion;
    WrittenNodes written;

    // The unowned-reach pass's index, told of every change within a solve,
    // and its copy kept with the lattice snapshot.
    UnownedAreaIndex reachAreas;
    UnownedAreaIndex::Saved savedReachAreas;
    // The trial step's own, for the walk over the saved lattice.
    UnownedAreaIndex trialAreas;

    // How often the latest RunAutoSolve turned to the trial step.
    int trialSteps = 0;

    // When set, the passes note here why they claim each cell, and in which
    // order they claim cells and decide edges; the caller owns the record.
    DeductionRecord* record = nullptr;
};
