#include "interaction/board_journal.h"

#include <algorithm>

namespace {

// A delta treats the lattice and the move history as one row of words: first
// the three fields of every node, x outer and y inner over the whole lattice,
// then histX, histY and histOld. Each changed word is stored as the distance
// from the previous changed word and the exclusive-or of its two values, both
// as variable-length numbers of 7 bits a byte. Applying a delta once turns
// either state into the other.
constexpr int NODE_FIELDS = 3;
constexpr int LATTICE_WORDS = LATTICE_DIM * LATTICE_DIM * NODE_FIELDS;

void PutNumber(std::vector<uint8_t>& out, uint32_t value)
{
    while (value >= 0x80) {
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

uint32_t TakeNumber(const uint8_t*& in)
{
    uint32_t value = 0;
    for (int shift = 0;; shift += 7) {
        const uint8_t byte = *in++;
        value |= uint32_t(byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
}

class DeltaWriter {
public:
    explicit DeltaWriter(std::vector<uint8_t>& out) : out(out) {}
    void Word(int index, uint32_t before, uint32_t after)
    {
        if (before == after)
            return;
        PutNumber(out, static_cast<uint32_t>(index - last));
        PutNumber(out, before ^ after);
        last = index;
    }

private:
    std::vector<uint8_t>& out;
    int last = 0;
};

// The word `field` of a node and the byte `index` of the history, for a
// const board or one to change.
template <typename Node>
auto& NodeField(Node& node, int field)
{
    return field == 0 ? node.state : field == 1 ? node.dot : node.owner;
}

template <typename Board>
auto& HistoryByte(Board& state, int index)
{
    auto& entries = index < HISTORY_CAPACITY ? state.histX : index < 2 * HISTORY_CAPACITY ? state.histY : state.histOld;
    return entries[index % HISTORY_CAPACITY];
}

std::vector<uint8_t> Difference(const BoardState& before, const BoardState& after)
{
    std::vector<uint8_t> delta;
    DeltaWriter writer(delta);
    for (int x = 0; x < LATTICE_DIM; ++x) {
        for (int y = 0; y < LATTICE_DIM; ++y) {
            const LatticeNode& a = before.lattice[x][y];
            const LatticeNode& b = after.lattice[x][y];
            if (a.state == b.state && a.dot == b.dot && a.owner == b.owner)
                continue;
            const int first = (x * LATTICE_DIM + y) * NODE_FIELDS;
            for (int field = 0; field < NODE_FIELDS; ++field)
                writer.Word(first + field, uint32_t(NodeField(a, field)), uint32_t(NodeField(b, field)));
        }
    }
    for (int i = 0; i < 3 * HISTORY_CAPACITY; ++i)
        writer.Word(LATTICE_WORDS + i, HistoryByte(before, i), HistoryByte(after, i));
    delta.shrink_to_fit();
    return delta;
}

void ApplyDelta(const std::vector<uint8_t>& delta, BoardState& state)
{
    const uint8_t* in = delta.data();
    const uint8_t* const end = in + delta.size();
    int index = 0;
    while (in < end) {
        index += static_cast<int>(TakeNumber(in));
        const uint32_t change = TakeNumber(in);
        if (index < LATTICE_WORDS) {
            const int node = index / NODE_FIELDS;
            int32_t& word = NodeField(state.lattice[node / LATTICE_DIM][node % LATTICE_DIM], index % NODE_FIELDS);
            word = static_cast<int32_t>(uint32_t(word) ^ change);
        } else {
            uint8_t& byte = HistoryByte(state, index - LATTICE_WORDS);
            byte = static_cast<uint8_t>(byte ^ change);
        }
    }
}

} // namespace

bool BoardJournal::Scalars::SameButMessage(const Scalars& other) const
{
    return editMode == other.editMode && layoutStage == other.layoutStage && boardWidth == other.boardWidth
        && boardHeight == other.boardHeight && openCellCount == other.openCellCount
        && historyCount == other.historyCount;
}

BoardJournal::BoardJournal(const BoardState& start) : recorded(std::make_unique<BoardState>(start)) {}

BoardJournal::~BoardJournal() = default;

BoardJournal::Scalars BoardJournal::ScalarsOf(const BoardState& state)
{
    return {state.editMode, state.layoutStage, state.boardWidth, state.boardHeight, state.openCellCount,
        state.historyCount, state.statusCode, state.markX, state.markY};
}

void BoardJournal::SetScalars(BoardState& state, const Scalars& scalars)
{
    state.editMode = scalars.editMode;
    state.layoutStage = scalars.layoutStage;
    state.boardWidth = scalars.boardWidth;
    state.boardHeight = scalars.boardHeight;
    state.openCellCount = scalars.openCellCount;
    state.historyCount = scalars.historyCount;
    state.statusCode = scalars.statusCode;
    state.markX = scalars.markX;
    state.markY = scalars.markY;
}

bool BoardJournal::Record(const BoardState& now, std::optional<WindowChange> window)
{
    const Scalars before = ScalarsOf(*recorded);
    const Scalars after = ScalarsOf(now);
    std::vector<uint8_t> difference = Difference(*recorded, now);
    if (difference.empty() && before.SameButMessage(after)) {
        if (before == after)
            return false;
        // The message belongs to the state on screen: the step that led to it
        // shows it when redone, the one that leads away from it when undone.
        SetScalars(*recorded, after);
        if (position > 0)
            entries[position - 1].after = after;
        if (position < entries.size())
            entries[position].before = after;
        return false;
    }
    const FileTag tag{TagNow().file, false};
    entries.erase(entries.begin() + static_cast<ptrdiff_t>(position), entries.end());
    ApplyDelta(difference, *recorded);
    SetScalars(*recorded, after);
    // An exclusive-or is its own inverse: going back and forth between two
    // states takes the same difference each way.
    Delta delta = position > 0 && *entries[position - 1].delta == difference
        ? entries[position - 1].delta
        : std::make_shared<const std::vector<uint8_t>>(std::move(difference));
    entries.push_back({std::move(delta), before, after, window, tag});
    ++position;
    return true;
}

// Only the fields the journal keeps are taken; the solver's snapshot stays.
void BoardJournal::TakeRecordedState(BoardState& board) const
{
    board.lattice = recorded->lattice;
    board.histX = recorded->histX;
    board.histY = recorded->histY;
    board.histOld = recorded->histOld;
    SetScalars(board, ScalarsOf(*recorded));
}

std::optional<ViewSize> BoardJournal::Undo(BoardState& board)
{
    if (!CanUndo())
        return std::nullopt;
    return Step(entries[--position], true, board);
}

std::optional<ViewSize> BoardJournal::Redo(BoardState& board)
{
    if (!CanRedo())
        return std::nullopt;
    return Step(entries[position++], false, board);
}

std::optional<ViewSize> BoardJournal::Step(const Entry& entry, bool back, BoardState& board)
{
    ApplyDelta(*entry.delta, *recorded);
    SetScalars(*recorded, back ? entry.before : entry.after);
    TakeRecordedState(board);
    if (!entry.window)
        return std::nullopt;
    return back ? entry.window->before : entry.window->after;
}

BoardJournal::FileTag& BoardJournal::TagNow() { return position == 0 ? startTag : entries[position - 1].tag; }

const BoardJournal::FileTag& BoardJournal::TagNow() const
{
    return position == 0 ? startTag : entries[position - 1].tag;
}

void BoardJournal::MarkSaved(const std::string& file)
{
    int index = -1;
    if (!file.empty()) {
        const auto known = std::find(files.begin(), files.end(), file);
        index = static_cast<int>(known - files.begin());
        if (known == files.end())
            files.push_back(file);
        // The file now holds this state and no other.
        if (startTag.file == index)
            startTag.saved = false;
        for (Entry& entry : entries)
            if (entry.tag.file == index)
                entry.tag.saved = false;
    }
    TagNow() = {index, true};
}

std::string BoardJournal::File() const
{
    const int index = TagNow().file;
    return index < 0 ? std::string() : files[static_cast<size_t>(index)];
}

bool BoardJournal::IsSaved() const { return TagNow().saved; }

size_t BoardJournal::MemoryUse() const
{
    size_t bytes = sizeof(*this) + sizeof(BoardState) + entries.capacity() * sizeof(Entry);
    // Only neighbours share a difference.
    const std::vector<uint8_t>* previous = nullptr;
    for (const Entry& entry : entries) {
        if (entry.delta.get() != previous)
            bytes += sizeof(std::vector<uint8_t>) + entry.delta->capacity();
        previous = entry.delta.get();
    }
    for (const std::string& file : files)
        bytes += sizeof(std::string) + file.capacity();
    return bytes;
}

bool HoldsNoWork(const BoardState& state)
{
    for (int x = 2; x <= 2 * state.boardWidth; ++x)
        for (int y = 2; y <= 2 * state.boardHeight; ++y)
            if (state.lattice[x][y].state != NODE_EMPTY || state.lattice[x][y].dot != DOT_NONE)
                return false;
    return true;
}
