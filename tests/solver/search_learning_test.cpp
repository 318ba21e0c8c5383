// What the division search learns holds in every division: the reason of
// each deduction and each clause learnt from a dead end, checked against the
// division a generated puzzle was made from, while random choices, right
// or wrong, drive the search into dead ends.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "solver/puzzle_generator.h"
#include "support/solver_fixtures.h"
#include "solver/search_clauses.h"
#include "solver/search_conflicts.h"
#include "solver/search_domains.h"
#include "solver/search_levels.h"
#include "solver/search_propagation.h"
#include "solver/search_stop.h"

namespace {

using namespace division_search;

// The search's parts, driven by the test instead of the search.
struct Learner {
    SearchDomains domains;
    SearchClauses clauses;
    ReachPropagation propagation;
    ConflictAnalysis analysis;
    SearchStop stop;
    StopSignal never;
    SearchLevels levels;

    bool Propagate(int32_t& conflict) { return propagation.Propagate(domains, clauses, stop, conflict); }
    void BackUpTo(int level) { levels.BackUpTo(level, domains, clauses); }
};

// The dot of every cell in the division, by the search's numbers.
std::vector<int> DotNumbers(const Division& division, const SearchDomains& domains)
{
    std::vector<int> dotOf(static_cast<size_t>(domains.gridSize), NO_DOT);
    for (int i = 0; i < domains.cellCount; ++i) {
        const int cell = domains.boardCells[i];
        const LatticePos pos = division.dotOf[domains.ColumnOf(cell)][domains.RowOf(cell)];
        for (int dot = 0; dot < domains.dotCount; ++dot)
            if (domains.dots[dot].pos == pos)
                dotOf[static_cast<size_t>(cell)] = dot;
    }
    return dotOf;
}

bool HoldsIn(const std::vector<int>& dotOf, int32_t literal)
{
    return (dotOf[static_cast<size_t>(LiteralCell(literal))] == LiteralDot(literal)) == LiteralTakes(literal);
}

std::string Describe(const SearchDomains& domains, const std::vector<int32_t>& literals)
{
    std::string text;
    for (const int32_t literal : literals) {
        const int cell = LiteralCell(literal);
        text += "(" + std::to_string(domains.ColumnOf(cell)) + "," + std::to_string(domains.RowOf(cell))
            + (LiteralTakes(literal) ? ") takes " : ") does not take ") + std::to_string(LiteralDot(literal)) + "; ";
    }
    return text;
}

// Every deduction on the trail with a reason of its own: in each division,
// the deduction holds or one of its reason's literals does.
void ExpectReasonsHold(Learner& learner, const std::vector<std::vector<int>>& divisions)
{
    SearchDomains& domains = learner.domains;
    for (const TrailEntry& entry : domains.trail) {
        if (entry.reason < 0 || entry.reason >= REASON_CLAUSE)
            continue;
        int32_t* note = learner.clauses.Literals(entry.reason);
        std::vector<int32_t> reason;
        if (note[0] < 0)
            reason = learner.analysis.explanations.Explain(domains, note);
        else
            reason.assign(note + 1, note + 1 + note[0]);
        const int32_t deduced = Literal(entry.Cell(), entry.Dot(), entry.IsMarker());
        for (const std::vector<int>& dotOf : divisions) {
            bool holds = HoldsIn(dotOf, deduced);
            for (const int32_t literal : reason)
                holds = holds || HoldsIn(dotOf, literal);
            EXPECT_TRUE(holds) << Describe(domains, {deduced}) << "for " << Describe(domains, reason);
        }
    }
}

struct Drive {
    int deadEnds = 0;
    size_t literalsDropped = 0;  // from learnt clauses, for following from the rest
};

// Drives the search on the board with random choices, right or wrong, for
// `steps` choices; every reason and every clause learnt must hold in each of
// the known divisions, and every clause must force its first literal where
// the search backs up to.
Drive DriveRandomly(Learner& l, const std::vector<Division>& known, int steps, uint32_t seed)
{
    Drive drive;
    l.stop.Start(l.never);
    l.levels.Reset();
    if (!l.domains.Load(board)) {
        ADD_FAILURE() << "a board with a division does not load";
        return drive;
    }
    l.clauses.Reset(l.domains.gridSize, l.domains.dotCount);
    int32_t conflict = NO_ENTRY;
    if (!l.Propagate(conflict)) {
        ADD_FAILURE() << "a board with a division fails at level 0";
        return drive;
    }
    l.domains.KeepRootDomains();
    std::vector<std::vector<int>> divisions;
    for (const Division& division : known)
        divisions.push_back(DotNumbers(division, l.domains));
    std::mt19937 random(seed);
    std::vector<int32_t> learnt;
    std::vector<int32_t> whole;
    for (int step = 0; step < steps; ++step) {
        std::vector<int> open;
        for (int i = 0; i < l.domains.cellCount; ++i)
            if (l.domains.domainSize[l.domains.boardCells[i]] > 1)
                open.push_back(l.domains.boardCells[i]);
        if (open.empty()) {
            if (l.domains.level == 0)
                break;
            l.BackUpTo(0);
            continue;
        }
        const int cell = open[random() % open.size()];
        std::vector<int> dots;
        l.domains.ForEachDotOf(cell, [&dots](int dot) { dots.push_back(dot); });
        l.levels.Begin(l.domains, l.clauses);
        conflict = NO_ENTRY;
        bool consistent = l.domains.Settle(cell, dots[random() % dots.size()], REASON_CHOICE);
        if (consistent)
            consistent = l.Propagate(conflict);
        else
            l.domains.ClearQueues();
        if (consistent) {
            ExpectReasonsHold(l, divisions);
            continue;
        }
        ++drive.deadEnds;
        // The clause in full, then shortened as the search learns it.
        l.analysis.shortenClauses = false;
        l.analysis.Analyse(l.domains, l.clauses, conflict, whole);
        l.analysis.shortenClauses = true;
        const int back = l.analysis.Analyse(l.domains, l.clauses, conflict, learnt);
        EXPECT_LE(learnt.size(), whole.size());
        drive.literalsDropped += whole.size() - learnt.size();
        for (const std::vector<int>& dotOf : divisions) {
            bool holds = false;
            for (const int32_t literal : learnt)
                holds = holds || HoldsIn(dotOf, literal);
            EXPECT_TRUE(holds) << "learnt " << Describe(l.domains, learnt);
        }
        l.BackUpTo(back);
        EXPECT_EQ(ValueOf(l.domains, learnt[0]), Truth::OPEN);
        for (size_t i = 1; i < learnt.size(); ++i)
            EXPECT_EQ(ValueOf(l.domains, learnt[i]), Truth::FALSE) << "learnt " << Describe(l.domains, learnt);
        const int32_t reason = l.clauses.Learn(learnt);
        const int learntCell = LiteralCell(learnt[0]);
        const int learntDot = LiteralDot(learnt[0]);
        const bool asserted = LiteralTakes(learnt[0]) ? l.domains.Settle(learntCell, learntDot, reason)
                                                      : l.domains.Remove(learntCell, learntDot, reason);
        if (!asserted || !l.Propagate(conflict)) {
            // Another dead end right away: start again from the top, which
            // the divisions keep consistent.
            l.domains.ClearQueues();
            if (l.domains.level == 0) {
                ADD_FAILURE() << "a dead end at level 0";
                break;
            }
            l.BackUpTo(0);
        }
    }
    l.domains.ClearQueues();
    return drive;
}

// Large puzzles, where propagation leaves much open, checked against the
// division each was made from.
TEST(SearchLearning, HoldsInTheDivisionAPuzzleWasMadeFrom)
{
    struct Kind {
        int width;
        int height;
        BlockSizes sizes;
        uint64_t seeds;
    };
    const auto learner = std::make_unique<Learner>();
    Drive total;
    for (const Kind kind : {Kind{25, 38, BlockSizes::LARGE, 6}, Kind{25, 38, BlockSizes::MIXED, 4},
             Kind{48, 48, BlockSizes::LARGE, 2}}) {
        for (uint64_t seed = 1; seed <= kind.seeds; ++seed) {
            SCOPED_TRACE(std::to_string(kind.width) + " x " + std::to_string(kind.height) + " seed "
                + std::to_string(seed) + " sizes " + std::to_string(static_cast<int>(kind.sizes)));
            Division made;
            LayGeneratedPuzzle(kind.width, kind.height, seed, kind.sizes, &made);
            const Drive drive = DriveRandomly(*learner, {made}, 150, static_cast<uint32_t>(seed));
            total.deadEnds += drive.deadEnds;
            total.literalsDropped += drive.literalsDropped;
        }
    }
    EXPECT_GT(total.deadEnds, 300);
    EXPECT_GT(total.literalsDropped, 0u);
}

} // namespace
