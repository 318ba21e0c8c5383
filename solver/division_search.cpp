#include "solver/division_search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include "solver/search_clauses.h"
#include "solver/search_conflicts.h"
#include "solver/search_domains.h"
#include "solver/search_levels.h"
#include "solver/search_parts.h"
#include "solver/search_propagation.h"
#include "solver/search_stop.h"

namespace division_search {

// The cells that level 0 leaves open, and those of them with two dots.
struct OpenAtTop {
    int open = 0;
    int twoDots = 0;
};

class Searcher {
public:
    int Count(const BoardState& board, Division& first, Division& second, const StopSignal& signal,
        int64_t restartDeadEnds, size_t clauseWords);
    int FindOpenCells(const BoardState& board, OpenCells& open, const StopSignal& signal);

private:
    SearchDomains domains;
    SearchClauses clauses;
    ReachPropagation propagation;
    ConflictAnalysis analysis;
    SearchParts parts;
    SearchStop stop;

    SearchLevels levels;
    std::vector<int32_t> learnt;

    // The divisions found so far, as the dot of every cell; slot 0 is the
    // first.
    std::array<std::array<int, MAX_GRID>, MANY_DIVISIONS> slotDot;

    // How much each cell took part in dead ends lately.
    static constexpr double ACTIVITY_DECAY = 0.95;
    std::array<double, MAX_GRID> activity;
    double activityStep = 1;
    // The dots of the most cells the search has held settled without a
    // dead end (NO_DOT for the rest), and how many those were. Choices
    // lean towards them: after a restart the search finds its way back to
    // the largest consistent part of a division it has seen, as
    // satisfiability solvers do with their best phase.
    std::array<int, MAX_GRID> bestDot;
    int bestSettled = 0;
    // Dead ends between restarts: this many times the Luby sequence.
    int64_t restartUnit = RESTART_DEAD_ENDS;
    // The words of clauses kept; past them a restart keeps the newest
    // learnt ones within half of them.
    size_t clauseWordsKept = CLAUSE_WORDS_KEPT;

    // Choices that a trial at the top has shown to stand, by cell and dot.
    std::array<uint64_t, MAX_GRID * MAX_WORDS> choiceStands;
    std::array<int, MAX_CELLS> cellsToTry;

    // While open cells are sought: each cell's candidate, the dot that
    // every division found so far gives it, or NO_DOT once two differ (and
    // always while counting); and the cells whose candidate still stands.
    // A choice leans away from the candidate.
    std::array<int, MAX_GRID> candidateDot;
    std::vector<int> candidateCells;

    bool Propagate(int32_t& conflict) { return propagation.Propagate(domains, clauses, stop, conflict); }
    void NoteLearnt();
    void NoteBestSettled();
    int PickCell() const;
    int PickDot(int cell) const;
    void BackUpTo(int level) { levels.BackUpTo(level, domains, clauses); }
    void KeepDivision(int slot);
    int32_t RuleOutDivision();
    void NoteStandingChoices(size_t mark);
    OpenAtTop CountOpenAtTop() const;
    bool TrialsPayAtOnce(const OpenAtTop& top) const;
    int MostDotsToTry(const OpenAtTop& top) const;
    bool ShortClausesPay(const OpenAtTop& top) const;
    bool TryFewDotCells(int mostDots);
    bool Prepare(const BoardState& board, const StopSignal& signal);
    int Search(int wanted);
    bool AskToBreakCandidates();
    int SortOutCells();
};

// The unsettled cell with the most recent dead ends for its number of
// dots: a cell with few choices narrows the search most, and one that took
// part in dead ends lately is where the puzzle is tight. The first in scan
// order among equals; NO_CELL when every cell is settled.
int Searcher::PickCell() const
{
    int best = NO_CELL;
    double bestScore = 0;
    for (int i = 0; i < domains.cellCount; ++i) {
        const int cell = domains.boardCells[i];
        if (domains.domainSize[cell] == 1)
            continue;
        const double score = (activity[cell] / activityStep + 1) / domains.domainSize[cell];
        if (score > bestScore) {
            best = cell;
            bestScore = score;
        }
    }
    return best;
}

// Raises the cells of the clause learnt; later dead ends count for more
// than earlier ones.
void Searcher::NoteLearnt()
{
    for (const int32_t literal : learnt)
        activity[LiteralCell(literal)] += activityStep;
    activityStep /= ACTIVITY_DECAY;
    if (activityStep > 1e100) {
        for (int i = 0; i < domains.cellCount; ++i)
            activity[domains.boardCells[i]] *= 1e-100;
        activityStep *= 1e-100;
    }
}

// At a dead end: keeps the cells settled before the latest choice, if
// they are more than any run before.
void Searcher::NoteBestSettled()
{
    const int settled = levels.SettledBeforeLatest();
    if (settled <= bestSettled)
        return;
    bestSettled = settled;
    const auto start = static_cast<int32_t>(levels.LatestStart());
    for (int i = 0; i < domains.cellCount; ++i) {
        const int cell = domains.boardCells[i];
        const bool before = domains.domainSize[cell] <= 1 && domains.settledAt[cell] < start;
        bestDot[cell] = before ? domains.settledDot[cell] : NO_DOT;
    }
}

// The Luby sequence 1 1 2 1 1 2 4 1 1 2 ...: how many units of dead ends
// the search may meet before it starts again from level 0.
int64_t Luby(int64_t i)
{
    int64_t size = 1;
    int64_t power = 1;
    while (size < i + 1) {
        size = 2 * size + 1;
        power *= 2;
    }
    while (size - 1 != i) {
        size = (size - 1) / 2;
        power /= 2;
        i %= size;
    }
    return power;
}

// The dot nearest to the cell among those it allows: blocks are more often
// small than large, so this finds a division soonest.
int Searcher::PickDot(int cell) const
{
    // The dot the cell had in the longest run without a dead end, else the
    // one it last had, if it still may: a restart or a backjump finds its
    // way back to the parts of a division it had settled.
    const int avoid = candidateDot[cell];
    for (const int earlier : {bestDot[cell], domains.settledDot[cell]}) {
        if (earlier != NO_DOT && earlier != avoid && domains.Has(cell, earlier))
            return earlier;
    }
    const int x = 2 * domains.ColumnOf(cell) + 2;
    const int y = 2 * domains.RowOf(cell) + 2;
    int best = NO_DOT;
    int bestDistance = 0;
    domains.ForEachDotOf(cell, [&](int dot) {
        if (dot == avoid)
            return;
        const int distance = std::abs(domains.dots[dot].pos.x - x) + std::abs(domains.dots[dot].pos.y - y);
        if (best == NO_DOT || distance < bestDistance) {
            best = dot;
            bestDistance = distance;
        }
    });
    return best == NO_DOT ? avoid : best;
}

void Searcher::KeepDivision(int slot)
{
    for (int i = 0; i < domains.cellCount; ++i) {
        const int cell = domains.boardCells[i];
        slotDot[static_cast<size_t>(slot)][static_cast<size_t>(cell)] = domains.OnlyDot(cell);
    }
}

// Learns that no other division is the one the domains now hold: some cell
// settled above level 0 takes another dot. Returns that clause, all false
// now.
int32_t Searcher::RuleOutDivision()
{
    learnt.clear();
    for (int i = 0; i < domains.cellCount; ++i) {
        const int cell = domains.boardCells[i];
        const int32_t literal = Literal(cell, domains.OnlyDot(cell), false);
        if (ConflictAnalysis::FactOf(domains, literal) >= 0)
            learnt.push_back(literal);
    }
    // The latest facts first, so that the clause watches the literals that
    // backing up frees first.
    std::sort(learnt.begin(), learnt.end(), [this](int32_t a, int32_t b) {
        return ConflictAnalysis::FactOf(domains, a) > ConflictAnalysis::FactOf(domains, b);
    });
    return clauses.Require(learnt);
}

// Once a trial choice stands, every cell it settled (on the trail since
// `mark`) stands on its dot too: propagation from that choice alone ends
// with no fewer dots, so it needs no trial of its own.
void Searcher::NoteStandingChoices(size_t mark)
{
    for (size_t i = mark; i < domains.trail.size(); ++i) {
        if (!domains.trail[i].Settles())
            continue;
        const int cell = domains.trail[i].Cell();
        const int dot = domains.OnlyDot(cell);
        choiceStands[static_cast<size_t>(cell * domains.words + (dot >> 6))] |= uint64_t{1} << (dot & 63);
    }
}

// Tries at the top every dot of every cell left with two to `mostDots`
// dots, and rules out those that propagation alone shows to be dead ends,
// until no trial rules anything out. On whole puzzles of large blocks this
// settles nearly every cell, where the search would meet thousands of dead
// ends deep down, each with a long clause. Cells with more dots are left to
// the search: on half-finished puzzles their trials cost seconds and rarely
// rule anything out. False when no division is left, or once stopped.
bool Searcher::TryFewDotCells(int mostDots)
{
    for (bool changed = true; changed;) {
        changed = false;
        std::fill_n(choiceStands.begin(), domains.gridSize * domains.words, uint64_t{0});
        int tryCount = 0;
        for (int i = 0; i < domains.cellCount; ++i) {
            const int cell = domains.boardCells[i];
            if (domains.domainSize[cell] >= 2 && domains.domainSize[cell] <= mostDots)
                cellsToTry[tryCount++] = cell;
        }
        for (int i = 0; i < tryCount; ++i) {
            const int cell = cellsToTry[i];
            for (int w = 0; w < domains.words; ++w) {
                const size_t word = static_cast<size_t>(cell * domains.words + w);
                for (uint64_t bits = domains.domain[word] & ~choiceStands[word]; bits; bits &= bits - 1) {
                    const int dot = w * 64 + std::countr_zero(bits);
                    if (domains.domainSize[cell] == 1 || !domains.Has(cell, dot)
                        || (choiceStands[word] >> (dot & 63)) & 1)
                        continue;
                    if (stop.Stopped())
                        return false;
                    const size_t mark = domains.trail.size();
                    levels.Begin(domains, clauses);
                    int32_t conflict = NO_ENTRY;
                    const bool stands = domains.Settle(cell, dot, REASON_CHOICE) && Propagate(conflict);
                    if (stands)
                        NoteStandingChoices(mark);
                    else
                        domains.ClearQueues();
                    BackUpTo(0);
                    if (stands)
                        continue;
                    if (stop.Stopped())
                        return false;
                    changed = true;
                    if (!domains.Remove(cell, dot, REASON_ROOT) || !Propagate(conflict)) {
                        domains.ClearQueues();
                        return false;
                    }
                }
            }
        }
    }
    domains.KeepRootDomains();
    return true;
}

OpenAtTop Searcher::CountOpenAtTop() const
{
    OpenAtTop top;
    for (int i = 0; i < domains.cellCount; ++i) {
        const int size = domains.domainSize[domains.boardCells[i]];
        top.open += size > 1 ? 1 : 0;
        top.twoDots += size == 2 ? 1 : 0;
    }
    return top;
}

// Whether the trials at the top should come before the first choice
// rather than at the first fresh start. On a whole board of large blocks
// level 0 leaves most cells open, a few of them with two dots, and the
// search would meet hundreds of dead ends, which the trials cut short; the
// dead ends before a fresh start would only delay them. On a half-finished
// board hardly a cell has two dots at level 0, and on one of small blocks
// few cells are open: the search there mostly ends before it starts again,
// and the trials wait.
bool Searcher::TrialsPayAtOnce(const OpenAtTop& top) const
{
    return 4 * top.open > domains.cellCount && 100 * top.twoDots > 3 * top.open;
}

// The most dots of a cell that the trials at the top try. Where more than a
// thousand cells are open there (a 48 x 48 board of large blocks, whole or
// half-finished), the search after the trials of two-dot cells alone meets
// hundreds to thousands of dead ends; trying the cells with three and four
// dots too rules out five times as many dots, leaves a quarter of the dead
// ends on whole boards and takes the slowest of them from a second to a
// third of one. On smaller boards the search after the trials is short, and
// the dearer trials would cost more than they save.
int Searcher::MostDotsToTry(const OpenAtTop& top) const
{
    return top.open > 1000 ? 4 : 2;
}

// Whether learnt clauses should drop the literals that follow from their
// others: where hardly a cell has two dots at level 0 (a half-finished
// board, mostly with no division), shorter clauses cut the dead ends by a
// fifth to two thirds; on whole boards, where the search is after a
// division, they cost their working out and lead it no faster.
bool Searcher::ShortClausesPay(const OpenAtTop& top) const
{
    return 100 * top.twoDots <= top.open;
}

// Settles cells one choice at a time; a dead end teaches a clause and backs
// up to where that clause forces its first literal. A division found is
// kept and ruled out, and the search goes on for the next one. Returns the
// divisions found, up to `wanted`, or DIVISIONS_UNKNOWN once stopped; the
// domains hold the last one found.
int Searcher::Search(int wanted)
{
    int found = 0;
    int32_t conflict = NO_ENTRY;
    bool consistent = Propagate(conflict);
    const OpenAtTop top = CountOpenAtTop();
    const bool triedAtOnce = consistent && domains.level == 0 && TrialsPayAtOnce(top);
    analysis.shortenClauses = ShortClausesPay(top);
    if (triedAtOnce && !TryFewDotCells(MostDotsToTry(top)))
        return stop.Stopped() ? DIVISIONS_UNKNOWN : found;
    int64_t restarts = 0;
    int64_t conflictsLeft = restartUnit * Luby(restarts);
    for (;;) {
        if (stop.Stopped())
            return DIVISIONS_UNKNOWN;
        if (!consistent) {
            if (domains.level == 0)
                return found;
            NoteBestSettled();
            const int back = analysis.Analyse(domains, clauses, conflict, learnt);
            const int64_t work = analysis.explanations.TakeWork() + static_cast<int64_t>(learnt.size());
            stop.Spend(static_cast<int>(std::min<int64_t>(work, SearchStop::POLL_STEPS)));
            NoteLearnt();
            --conflictsLeft;
            BackUpTo(back);
            const int32_t reason = clauses.Learn(learnt);
            const int cell = LiteralCell(learnt[0]);
            const int dot = LiteralDot(learnt[0]);
            const bool asserted
                = LiteralTakes(learnt[0]) ? domains.Settle(cell, dot, reason) : domains.Remove(cell, dot, reason);
            conflict = NO_ENTRY;
            if (!asserted)
                domains.ClearQueues();
            consistent = asserted && Propagate(conflict);
            continue;
        }
        if (conflictsLeft <= 0 && domains.level > 0) {
            BackUpTo(0);
            conflictsLeft = restartUnit * Luby(++restarts);
            // A puzzle not decided by the first dead ends gets its cells
            // of few dots tried at the top, once.
            if (restarts == 1 && !triedAtOnce && !TryFewDotCells(MostDotsToTry(top)))
                return stop.Stopped() ? DIVISIONS_UNKNOWN : found;
            if (clauses.Words() > clauseWordsKept) {
                clauses.Forget(domains, clauseWordsKept / 2);
                if (!Propagate(conflict))
                    return stop.Stopped() ? DIVISIONS_UNKNOWN : found;
            }
        }
        stop.Spend(domains.cellCount);
        const int cell = PickCell();
        if (cell == NO_CELL) {
            KeepDivision(found);
            if (++found == wanted)
                return found;
            conflict = RuleOutDivision();
            consistent = false;
            continue;
        }
        levels.Begin(domains, clauses);
        conflict = NO_ENTRY;
        consistent = domains.Settle(cell, PickDot(cell), REASON_CHOICE);
        if (consistent)
            consistent = Propagate(conflict);
        else
            domains.ClearQueues();
    }
}

// Reads the board and propagates at level 0; false when that leaves no
// division.
bool Searcher::Prepare(const BoardState& board, const StopSignal& signal)
{
    stop.Start(signal);
    levels.Reset();
    // Parity can rule the puzzle out before any work, and then again once
    // propagation has split the board into finer parts.
    if (!domains.Load(board) || !parts.ParitiesAgree(domains))
        return false;
    clauses.Reset(domains.gridSize, domains.dotCount);
    int32_t conflict = NO_ENTRY;
    if (!Propagate(conflict) || !parts.ParitiesAgree(domains))
        return false;
    domains.KeepRootDomains();
    std::fill_n(activity.begin(), domains.gridSize, 0.0);
    activityStep = 1;
    std::fill_n(candidateDot.begin(), domains.gridSize, NO_DOT);
    std::fill_n(bestDot.begin(), domains.gridSize, NO_DOT);
    bestSettled = 0;
    return true;
}

int Searcher::Count(const BoardState& board, Division& first, Division& second, const StopSignal& signal,
    int64_t restartDeadEnds, size_t clauseWords)
{
    restartUnit = std::max<int64_t>(1, restartDeadEnds);
    clauseWordsKept = clauseWords;
    const int ways = Prepare(board, signal) ? Search(MANY_DIVISIONS) : 0;
    domains.ClearQueues();
    if (stop.Stopped())
        return DIVISIONS_UNKNOWN;
    for (int slot = 0; slot < ways; ++slot) {
        Division& out = slot == 0 ? first : second;
        for (int i = 0; i < domains.cellCount; ++i) {
            const int cell = domains.boardCells[i];
            out.dotOf[domains.ColumnOf(cell)][domains.RowOf(cell)] = domains.dots[slotDot[slot][cell]].pos;
        }
    }
    return ways;
}

// At level 0: asks for a division that breaks a candidate still standing,
// by a clause that says so. Candidates that level 0 has settled leave the
// list. False when none is left to break.
bool Searcher::AskToBreakCandidates()
{
    if (domains.level > 0)
        BackUpTo(0);
    learnt.clear();
    bool broken = false;
    size_t kept = 0;
    for (const int cell : candidateCells) {
        const int32_t literal = Literal(cell, candidateDot[cell], false);
        const Truth truth = ValueOf(domains, literal);
        if (truth == Truth::FALSE)
            continue;
        candidateCells[kept++] = cell;
        if (truth == Truth::TRUE)
            broken = true;
        else
            learnt.push_back(literal);
    }
    candidateCells.resize(kept);
    if (candidateCells.empty())
        return false;
    // Already broken at level 0: any division will do.
    if (broken)
        return true;
    const int32_t reason = clauses.Require(learnt);
    if (learnt.size() > 1)
        return true;
    if (domains.Remove(LiteralCell(learnt[0]), LiteralDot(learnt[0]), reason))
        return true;
    domains.ClearQueues();
    return false;
}

// Leaves NO_DOT as the candidate of every open cell: the candidates start
// as the first division found, and each further one breaks some. Returns 0,
// 1 or MANY_DIVISIONS, or DIVISIONS_UNKNOWN once stopped.
int Searcher::SortOutCells()
{
    const int first = Search(1);
    if (first != 1)
        return first;
    candidateCells.clear();
    for (int i = 0; i < domains.cellCount; ++i) {
        const int cell = domains.boardCells[i];
        candidateDot[cell] = domains.OnlyDot(cell);
        candidateCells.push_back(cell);
    }
    int ways = 1;
    while (AskToBreakCandidates()) {
        const int found = Search(1);
        if (found != 1)
            return found == 0 ? ways : found;
        ways = MANY_DIVISIONS;
        for (const int cell : candidateCells) {
            if (domains.OnlyDot(cell) != candidateDot[cell])
                candidateDot[cell] = NO_DOT;
        }
        std::erase_if(candidateCells, [this](int cell) { return candidateDot[cell] == NO_DOT; });
    }
    return ways;
}

int Searcher::FindOpenCells(const BoardState& board, OpenCells& open, const StopSignal& signal)
{
    restartUnit = RESTART_DEAD_ENDS;
    clauseWordsKept = CLAUSE_WORDS_KEPT;
    const int ways = Prepare(board, signal) ? SortOutCells() : 0;
    domains.ClearQueues();
    open = OpenCells{};
    open.divisions = stop.Stopped() ? DIVISIONS_UNKNOWN : ways;
    if (open.divisions == DIVISIONS_UNKNOWN)
        return open.divisions;
    for (int column = 0; column < board.boardWidth; ++column) {
        for (int row = 0; row < board.boardHeight; ++row) {
            const bool isOpen = ways == 0 || candidateDot[domains.Cell(column, row)] == NO_DOT;
            open.isOpen[column][row] = isOpen;
            open.count += isOpen ? 1 : 0;
        }
    }
    return open.divisions;
}

} // namespace division_search

DivisionSearch::DivisionSearch() : searcher(std::make_unique<division_search::Searcher>()) {}

DivisionSearch::~DivisionSearch() = default;

int DivisionSearch::Count(const BoardState& board, Division& first, Division& second, const StopSignal& stop,
    int64_t restartDeadEnds, size_t clauseWords)
{
    return searcher->Count(board, first, second, stop, restartDeadEnds, clauseWords);
}

int DivisionSearch::FindOpenCells(const BoardState& board, OpenCells& open, const StopSignal& stop)
{
    return searcher->FindOpenCells(board, open, stop);
}
