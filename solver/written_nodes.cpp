#include "solver/written_nodes.h"

#include <array>
#include <cstdint>

namespace {

struct NodePos {
    uint8_t x;
    uint8_t y;
};

// A node is noted at most twice between restores (a cell-centre dot is
// claimed and later closed), so twice the lattice is always enough; the
// overflow check guards against a caller that breaks this.
constexpr int CAPACITY = 2 * LATTICE_DIM * LATTICE_DIM;
std::array<NodePos, CAPACITY> written;
int writtenCount = 0;
bool noting = false;
bool overflowed = false;

} // namespace

void StartNotingWrites()
{
    noting = true;
    overflowed = false;
    writtenCount = 0;
}

void StopNotingWrites() { noting = false; }

void NoteNodeWritten(int x, int y)
{
    if (!noting)
        return;
    if (writtenCount == CAPACITY) {
        overflowed = true;
        return;
    }
    written[writtenCount++] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
}

bool CopyBackWrittenNodes(const Lattice& from, Lattice& to)
{
    if (!noting || overflowed)
        return false;
    for (int i = 0; i < writtenCount; ++i)
        to[written[i].x][written[i].y] = from[written[i].x][written[i].y];
    writtenCount = 0;
    return true;
}
