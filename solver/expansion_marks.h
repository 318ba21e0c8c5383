// The forced-expansion pass's own marks (solver/region_flood.cpp), kept from
// pass to pass.
#pragma once

#include <array>
#include <cstdint>

#include "solver/solve_index.h"

struct ExpansionMarks {
    // Region floods are numbered across passes; a cell counts as visited in
    // the current pass when its number is above the last number of the pass
    // before.
    int32_t passFirstFlood = 1;

    // A piece that the pass knows holds its dot is not flooded cell by cell:
    // it is marked visited as a whole, by the number its flood would have
    // had.
    int32_t passNumber = 0;
    CellIndexList pieceMarkPass{};
    CellIndexList pieceMarkFlood{};
    std::array<int32_t, MAX_REGIONS + 1> regionClaimPass{};

    // The scan over the cells where the pass can act: the first cells of the
    // pieces without their dot, and per region with a claim, the last cell
    // the scan reached.
    CellIndexList pieceStarts{};
    CellIndexList cursorAt{};
    int cursorCount = 0;
};
