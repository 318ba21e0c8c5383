/*
 * Stamps claims and edge decisions from one rising counter, so their order is comparable.
 */
#include "solver/deduction_record.h"

void DeductionRecord::NoteClaim(int x, int y)
{
    claimedBy[x][y] = claimingMirror ? Deduction::MIRROR : claimRule;
    order[x][y] = ++notes;
}

void DeductionRecord::NoteEdge(int x, int y) { order[x][y] = ++notes; }
