// The queue of reach checks: always the heaviest dot, the first raised to
// its weight among equals, every waiting dot taken exactly once. Checked
// against a plain list on random raises and takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "solver/search_check_queue.h"

namespace {

using division_search::CheckQueue;

struct Waiting {
    int dot;
    int weight;
    long order;  // when it was raised to its weight
};

TEST(CheckQueue, TakesTheHeaviestFirstRaisedAmongEquals)
{
    constexpr int DOTS = 12;
    constexpr int MAX_WEIGHT = 9;
    std::mt19937 random(7);
    CheckQueue queue;
    for (int round = 0; round < 200; ++round) {
        queue.Reset(DOTS, MAX_WEIGHT);
        std::vector<Waiting> model;
        long clock = 0;
        for (int step = 0; step < 60; ++step) {
            if (random() % 3 != 0 || model.empty()) {
                const int dot = static_cast<int>(random() % DOTS);
                const int weight = static_cast<int>(random() % (MAX_WEIGHT + 1));
                queue.Raise(dot, weight);
                auto it = std::find_if(model.begin(), model.end(), [dot](const Waiting& w) { return w.dot == dot; });
                if (it == model.end())
                    model.push_back({dot, weight, clock++});
                else if (it->weight < weight)
                    *it = {dot, weight, clock++};
            } else {
                auto best = model.begin();
                for (auto it = model.begin(); it != model.end(); ++it) {
                    if (it->weight > best->weight || (it->weight == best->weight && it->order < best->order))
                        best = it;
                }
                ASSERT_FALSE(queue.Empty());
                ASSERT_EQ(queue.TakeHeaviest(), best->dot) << "round " << round << " step " << step;
                model.erase(best);
            }
            ASSERT_EQ(queue.Empty(), model.empty());
        }
    }
}

} // namespace
