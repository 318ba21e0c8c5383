#include "solver/search_separators.h"

namespace division_search {

// Sends one more path along the walk that reached the other side from
// `last`: the walk's forward steps carry the path, its backward steps
// along older paths take those pieces away.
void SeparatorSearch::Augment(int last)
{
    std::vector<int> states;
    for (int state = last * 2 + OUT; state != FROM_PART; state = cameFrom[state >> 1][state & 1])
        states.push_back(state);
    const auto touch = [this](int cell) {
        if (flowMark[cell] != round) {
            flowMark[cell] = round;
            pathBefore[cell] = NO_CELL;
        }
    };
    int previous = FROM_PART;
    for (auto it = states.rbegin(); it != states.rend(); ++it) {
        const int cell = *it >> 1;
        const int side = *it & 1;
        touch(cell);
        if (previous == FROM_PART) {
            pathBefore[cell] = FROM_PART;
        } else {
            const int before = previous >> 1;
            if (before != cell && (previous & 1) == OUT && side == IN) {
                pathBefore[cell] = before;
            } else if (before != cell && (previous & 1) == IN && side == OUT && pathBefore[before] == cell) {
                // Walked back along the path into `before`: it is off it.
                pathBefore[before] = NO_CELL;
            }
        }
        previous = *it;
    }
}

} // namespace division_search
