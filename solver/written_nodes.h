// The lattice nodes the solver wrote since the last snapshot or restore.
//
// A trial changes a few hundred nodes of a lattice of thousands, and a
// restore need copy back only those. Within a solve every write to the
// lattice comes through a claim, a decided edge or a closed dot, and each
// of these notes its node here.
#pragma once

#include "board/board_state.h"

// Starts an empty list after a snapshot taken within a solve.
void StartNotingWrites();
// No list: a restore copies the whole interior.
void StopNotingWrites();
void NoteNodeWritten(int x, int y);

// Copies the noted nodes from `from` to `to` and empties the list; false,
// copying nothing, when there is no complete list.
bool CopyBackWrittenNodes(const Lattice& from, Lattice& to);
