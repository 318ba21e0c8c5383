/*
 * Rolls a lattice back by its noted nodes.
 */
#include "solver/written_nodes.h"

bool WrittenNodes::CopyBack(const Lattice& from, Lattice& to)
{
    // An overflowed list would leave some writes in place.
    if (!noting_ || overflowed_)
        return false;
    for (int i = 0; i < count_; ++i)
        to[nodes_[i].x][nodes_[i].y] = from[nodes_[i].x][nodes_[i].y];
    count_ = 0;
    return true;
}
