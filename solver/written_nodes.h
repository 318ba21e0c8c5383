// The lattice nodes the solver wrote since the last snapshot or restore.
//
// A trial changes a few hundred nodes of a lattice of thousands, and a
// restore need copy back only those. Within a solve every write to the
// lattice comes through a claim, a decided edge or a closed dot, and each
// of these notes its node here.
#pragma once

#include <array>
#include <cstdint>

#include "board/board_state.h"

class WrittenNodes {
public:
    // Starts an empty list after a snapshot taken within a solve.
    void Start()
    {
        noting_ = true;
        overflowed_ = false;
        count_ = 0;
    }

    // No list: a restore copies the whole interior.
    void Stop() { noting_ = false; }

    void Note(int x, int y)
    {
        if (!noting_)
            return;
        if (count_ == CAPACITY) {
            overflowed_ = true;
            return;
        }
        nodes_[count_++] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
    }

    // Copies the noted nodes from `from` to `to` and empties the list; false,
    // copying nothing, when there is no complete list.
    bool CopyBack(const Lattice& from, Lattice& to);

private:
    struct NodePos {
        uint8_t x;
        uint8_t y;
    };
    // A node is noted at most twice between restores (a cell-centre dot is
    // claimed and later closed), so twice the lattice is always enough; the
    // overflow check guards against a caller that breaks this.
    static constexpr int CAPACITY = 2 * LATTICE_DIM * LATTICE_DIM;
    std::array<NodePos, CAPACITY> nodes_{};
    int count_ = 0;
    bool noting_ = false;
    bool overflowed_ = false;
};
