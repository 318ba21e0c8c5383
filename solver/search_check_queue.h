// The dots whose reach is due for a check, each with a weight: the
// heaviest is checked first. Propagation weighs a dot by how much it has
// lost since its last check, so a dot that lost a cell or two waits while
// heavier checks run, and takes in their removals too when its turn comes.
//
// The dots of each weight form a linked list. The top weight stands apart
// (propagation gives it to a dot with a cell newly settled, far above any
// count of cells lost); below it a dot's weight grows by one at a time while
// it waits, so the heaviest is found by stepping down from the highest
// weight given: every step costs O(1), taken over all.
#pragma once

#include <algorithm>
#include <vector>

namespace division_search {

class CheckQueue {
public:
    // No dot waits. Dots are numbered 0 to dotCount - 1 and weighed 0 to
    // maxWeight.
    void Reset(int dotCount, int maxWeight)
    {
        weightOf.assign(static_cast<size_t>(dotCount), NOT_WAITING);
        next.resize(static_cast<size_t>(dotCount));
        previous.resize(static_cast<size_t>(dotCount));
        firstOf.assign(static_cast<size_t>(maxWeight) + 1, NONE);
        lastOf.assign(static_cast<size_t>(maxWeight) + 1, NONE);
        top = maxWeight;
        heaviest = 0;
        waiting = 0;
    }

    bool Empty() const { return waiting == 0; }

    // Puts the dot in the queue with this weight, or raises its weight to
    // it; a lower weight leaves a waiting dot as it is.
    void Raise(int dot, int weight)
    {
        const int had = weightOf[dot];
        if (had >= weight)
            return;
        if (had == NOT_WAITING)
            ++waiting;
        else
            Unlink(dot);
        weightOf[dot] = weight;
        next[dot] = NONE;
        previous[dot] = lastOf[weight];
        if (previous[dot] != NONE)
            next[previous[dot]] = dot;
        else
            firstOf[weight] = dot;
        lastOf[weight] = dot;
        if (weight < top)
            heaviest = std::max(heaviest, weight);
    }

    // Takes the heaviest dot out of the queue; the first raised to its
    // weight among equals. The queue must not be empty.
    int TakeHeaviest()
    {
        int dot = firstOf[top];
        if (dot == NONE) {
            while (firstOf[heaviest] == NONE)
                --heaviest;
            dot = firstOf[heaviest];
        }
        Unlink(dot);
        weightOf[dot] = NOT_WAITING;
        --waiting;
        return dot;
    }

private:
    static constexpr int NONE = -1;
    static constexpr int NOT_WAITING = -1;

    std::vector<int> weightOf;  // or NOT_WAITING
    std::vector<int> next;      // the next dot of the same weight, or NONE
    std::vector<int> previous;  // the one before, or NONE
    std::vector<int> firstOf;   // by weight
    std::vector<int> lastOf;
    int top = 0;                // maxWeight
    int heaviest = 0;           // no dot waits with a higher weight below top
    int waiting = 0;

    void Unlink(int dot)
    {
        if (previous[dot] != NONE)
            next[previous[dot]] = next[dot];
        else
            firstOf[weightOf[dot]] = next[dot];
        if (next[dot] != NONE)
            previous[next[dot]] = previous[dot];
        else
            lastOf[weightOf[dot]] = previous[dot];
    }
};

} // namespace division_search
