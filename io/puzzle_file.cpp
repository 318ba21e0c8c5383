#include "io/puzzle_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "board/korvel_assert.h"

namespace {

constexpr uint8_t LINE_FEED = 10;
constexpr uint8_t CARRIAGE_RETURN = 13;
constexpr int DIGIT_ZERO = 48;

// Nothing the program writes comes near this; a larger file is cut here so
// that naming a device or a huge file cannot exhaust memory.
constexpr std::streamsize MAX_FILE_BYTES = 1 << 20;

std::string SystemReason() { return std::strerror(errno); }

// ---- Writing -------------------------------------------------------------

class StreamWriter {
public:
    void Raw(int value) { bytes_ += static_cast<char>(value); }
    void Digit(int value) { Raw(DIGIT_ZERO + value); }
    // Two digit characters, n / 100 and n % 100, truncating towards zero.
    void Pair(int value)
    {
        Digit(value / 100);
        Digit(value % 100);
    }
    // Every line feed goes to disk as carriage return plus line feed.
    std::string Stored() const
    {
        std::string stored;
        stored.reserve(bytes_.size() + 16);
        for (char c : bytes_) {
            if (static_cast<uint8_t>(c) == LINE_FEED)
                stored += static_cast<char>(CARRIAGE_RETURN);
            stored += c;
        }
        return stored;
    }

private:
    std::string bytes_;
};

// ---- Reading -------------------------------------------------------------

std::string StripCarriageReturns(std::string_view stored)
{
    std::string bytes;
    bytes.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        const bool crlf = static_cast<uint8_t>(stored[i]) == CARRIAGE_RETURN && i + 1 < stored.size()
            && static_cast<uint8_t>(stored[i + 1]) == LINE_FEED;
        if (!crlf)
            bytes += stored[i];
    }
    return bytes;
}

class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : bytes_(bytes) {}
    int Raw()
    {
        if (pos_ >= bytes_.size())
            throw PuzzleFileError("the file ends early, after " + std::to_string(bytes_.size()) + " bytes");
        return static_cast<uint8_t>(bytes_[pos_++]);
    }
    int Digit() { return Raw() - DIGIT_ZERO; }
    int Pair()
    {
        const int hundreds = Digit();
        return hundreds * 100 + Digit();
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

std::string Position(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The code ResetBoard lays at a ring position, or -1 inside the frame.
int RingState(int x, int y, int lastX, int lastY)
{
    if (x == 0 || x == lastX || y == 0 || y == lastY)
        return NODE_OUTSIDE;
    if (x == 1 || x == lastX - 1 || y == 1 || y == lastY - 1)
        return NODE_WALL;
    return -1;
}

// A number pair carries at most 207 hundreds: the byte 48 + 208 wraps to 0.
constexpr int MAX_PAIR_VALUE = (255 - DIGIT_ZERO) * 100 + 99;
static_assert(MAX_BOARD_SIDE * MAX_BOARD_SIDE <= MAX_PAIR_VALUE);

// Every dot gets its own region id and a dot stands on an inner position, so
// ids run up to the number of inner positions.
constexpr int MaxRegionId(int w, int h) { return (2 * w - 1) * (2 * h - 1); }
static_assert(MaxRegionId(MAX_BOARD_SIDE, MAX_BOARD_SIDE) <= MAX_PAIR_VALUE);

void CheckNode(const LatticeNode& node, int x, int y, int lastX, int lastY, int maxOwner)
{
    const std::string where = "node " + Position(x, y);
    const int ring = RingState(x, y, lastX, lastY);
    if (ring >= 0) {
        if (node.state != ring || node.dot != DOT_NONE || node.owner != 0)
            throw PuzzleFileError(where + " on the board's border holds " + std::to_string(node.state) + "/"
                + std::to_string(node.dot) + "/" + std::to_string(node.owner) + " instead of "
                + std::to_string(ring) + "/0/0");
        return;
    }
    if (node.state < NODE_EMPTY || node.state > NODE_OPEN)
        throw PuzzleFileError(where + " holds the unknown state " + std::to_string(node.state));
    const int32_t dot = node.dot;
    const bool knownDot = dot == DOT_NONE || dot == DOT_WHITE || dot == DOT_BLACK
        || dot == DOT_WHITE + DOT_CLOSED || dot == DOT_BLACK + DOT_CLOSED;
    if (!knownDot)
        throw PuzzleFileError(where + " holds the unknown dot " + std::to_string(dot));
    if (node.owner < 0 || node.owner > maxOwner)
        throw PuzzleFileError(where + " holds the owner " + std::to_string(node.owner) + ", outside 0 to "
            + std::to_string(maxOwner));
}

void CheckEditMode(int mode)
{
    if (mode < MODE_CREATE || mode > MODE_AUTO_SOLVED)
        throw PuzzleFileError("the edit mode " + std::to_string(mode) + " is outside 0 to 3");
}

// The cells-not-yet-owned counter is stale after a change of size (the
// board is cleared, the counter kept), so any board's count may stand in it.
void CheckOpenCellCount(int count)
{
    constexpr int most = MAX_BOARD_SIDE * MAX_BOARD_SIDE;
    if (count < 0 || count > most)
        throw PuzzleFileError("the open cell count " + std::to_string(count) + " is outside 0 to "
            + std::to_string(most));
}

// The moves that 1つ戻る can take back: each must name a position inside the
// board and a state that a click can overwrite, since undoing writes that
// state there.
void CheckRecordedMoves(const BoardState& staged)
{
    const int w = staged.boardWidth;
    const int h = staged.boardHeight;
    for (int i = 0; i < staged.historyCount; ++i) {
        const int x = staged.histX[i];
        const int y = staged.histY[i];
        const std::string move = "move " + std::to_string(i + 1);
        if (x < 2 || x > 2 * w || y < 2 || y > 2 * h)
            throw PuzzleFileError(move + " names the position " + Position(x, y) + ", which is not inside the board");
        if (staged.histOld[i] > NODE_OPEN)
            throw PuzzleFileError(move + " restores the unknown state " + std::to_string(staged.histOld[i]));
    }
}

} // namespace

std::string EncodePuzzle(const BoardState& state)
{
    StreamWriter out;
    out.Raw(state.editMode);
    out.Raw(state.layoutStage);
    out.Raw(state.boardWidth);
    out.Raw(state.boardHeight);
    out.Pair(state.openCellCount);
    out.Pair(state.historyCount);
    const int lastX = 2 * state.boardWidth + 2;
    const int lastY = 2 * state.boardHeight + 2;
    for (int x = 0; x <= lastX && x < LATTICE_DIM; ++x) {
        for (int y = 0; y <= lastY && y < LATTICE_DIM; ++y) {
            const LatticeNode& node = state.lattice[x][y];
            out.Digit(node.state);
            out.Digit(node.dot);
            out.Pair(node.owner);
        }
    }
    for (int i = 0; i < HISTORY_CAPACITY; ++i) {
        out.Digit(state.histX[i]);
        out.Digit(state.histY[i]);
        out.Digit(state.histOld[i]);
    }
    for (int i = 0; i < 4; ++i)
        out.Raw(LINE_FEED);
    return out.Stored();
}

void DecodePuzzle(std::string_view stored, BoardState& into)
{
    // Decoded into a copy first: a bad file must not leave half a board.
    const auto copy = std::make_unique<BoardState>(into);
    BoardState& staged = *copy;
    const std::string bytes = StripCarriageReturns(stored);
    StreamReader in(bytes);

    staged.editMode = static_cast<int8_t>(in.Raw());
    CheckEditMode(staged.editMode);
    staged.layoutStage = static_cast<int8_t>(in.Raw());
    staged.boardWidth = static_cast<int8_t>(in.Raw());
    staged.boardHeight = static_cast<int8_t>(in.Raw());
    const int w = staged.boardWidth;
    const int h = staged.boardHeight;
    if (w < 1 || w > MAX_BOARD_SIDE || h < 1 || h > MAX_BOARD_SIDE)
        throw PuzzleFileError("the board size " + std::to_string(w) + " x " + std::to_string(h)
            + " is outside 1 to " + std::to_string(MAX_BOARD_SIDE));
    staged.openCellCount = in.Pair();
    CheckOpenCellCount(staged.openCellCount);
    staged.historyCount = in.Pair();
    if (staged.historyCount < 0 || staged.historyCount >= HISTORY_CAPACITY)
        throw PuzzleFileError("the move count " + std::to_string(staged.historyCount) + " is outside 0 to "
            + std::to_string(HISTORY_CAPACITY - 1));

    const int lastX = 2 * w + 2;
    const int lastY = 2 * h + 2;
    KORVEL_ASSERT(lastX < LATTICE_DIM && lastY < LATTICE_DIM);
    for (int x = 0; x <= lastX; ++x) {
        for (int y = 0; y <= lastY; ++y) {
            LatticeNode& node = staged.lattice[x][y];
            node.state = in.Digit();
            node.dot = in.Digit();
            node.owner = in.Pair();
            CheckNode(node, x, y, lastX, lastY, MaxRegionId(w, h));
        }
    }
    for (int i = 0; i < HISTORY_CAPACITY; ++i) {
        staged.histX[i] = static_cast<uint8_t>(in.Digit());
        staged.histY[i] = static_cast<uint8_t>(in.Digit());
        staged.histOld[i] = static_cast<uint8_t>(in.Digit());
    }
    // Solving mode with moves recorded is MODE_SOLVE_EDITED: only there do
    // the buttons offer 1つ戻る. The program never writes such a file, but a
    // count left in MODE_SOLVE would leave its moves beyond reach.
    if (staged.editMode == MODE_SOLVE && staged.historyCount > 0)
        staged.editMode = MODE_SOLVE_EDITED;
    // Elsewhere the count may be stale: clearing the board empties the
    // entries but keeps the count, and such a board still saves and must load.
    if (staged.editMode == MODE_SOLVE_EDITED)
        CheckRecordedMoves(staged);
    into = staged;
}

std::string ReadFileBytes(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw PuzzleFileError("it is a folder, not a puzzle file");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw PuzzleFileError(SystemReason());
    std::string bytes(MAX_FILE_BYTES, '\0');
    file.read(bytes.data(), MAX_FILE_BYTES);
    if (file.bad())
        throw PuzzleFileError(SystemReason());
    bytes.resize(static_cast<size_t>(file.gcount()));
    return bytes;
}

bool LoadPuzzleFile(const std::string& path, BoardState& into, std::string* whyNot)
{
    try {
        DecodePuzzle(ReadFileBytes(path), into);
        into.layoutStage = LAYOUT_RESIZE;
        return true;
    } catch (const PuzzleFileError& e) {
        into.statusCode = STATUS_READ_ERROR;
        if (whyNot)
            *whyNot = path + ": " + e.what();
        return false;
    }
}

namespace {

namespace fs = std::filesystem;

// Linux gives up after 40 links in a row; so do we.
constexpr int MAX_LINK_HOPS = 40;

// The file a path finally names, following symbolic links as opening the
// path for writing would, so that a save replaces the file and keeps the link.
// A link to a file not there yet names the file to create.
std::string FinalTarget(const std::string& path)
{
    fs::path target = path;
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec)))
            return target.string();
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            throw PuzzleFileError(path + ": " + ec.message());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    throw PuzzleFileError(path + ": " + std::strerror(ELOOP));
}

// The rename would replace a read-only file without asking; refuse it as
// opening it for writing would. Root, whom the system lets write anyway, is
// held to the permission bits: a file nobody may write was made read-only on
// purpose.
void RefuseReadOnly(const std::string& path, const std::string& target)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0 || S_ISDIR(existing.st_mode))
        return;  // a new file, or a folder the rename refuses by itself
    if (::access(target.c_str(), W_OK) != 0)
        throw PuzzleFileError(path + ": " + SystemReason());
    if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw PuzzleFileError(path + ": " + std::strerror(EACCES));
}

// The process's umask, read without setting it: setting it to read it back
// would give files that another thread creates meanwhile the wrong
// permissions. Without the process status (not Linux, or no /proc) the
// save keeps the private permissions of its temporary file.
mode_t CurrentUmask()
{
    constexpr mode_t PRIVATE = 077;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) != 0)
            continue;
        try {
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8)) & 0777;
        } catch (const std::logic_error&) {
            return PRIVATE;
        }
    }
    return PRIVATE;
}

// A new file gets the permissions the user's umask allows; a replaced one
// keeps its own.
mode_t ModeForSavedFile(const std::string& path)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    return 0666 & ~CurrentUmask();
}

} // namespace

std::string SaveTemporaryPrefix(const std::string& target)
{
    // FNV-1a: stable from build to build, unlike std::hash.
    uint64_t hash = 14695981039346656037u;
    for (const char c : fs::path(target).filename().string()) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 1099511628211u;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return (fs::path(target).parent_path() / (".korvel-save-" + std::string(hex) + "-")).string();
}

namespace {

// Removes what saves of the same file left behind when they were killed
// between creating their temporary and renaming it.
void RemoveStaleTemporaries(const std::string& target)
{
    const fs::path prefix = SaveTemporaryPrefix(target);
    const std::string start = prefix.filename().string();
    const fs::path folder = prefix.has_parent_path() ? prefix.parent_path() : fs::path(".");
    // Tidying up must not turn a successful save into a failed one: every
    // step takes an error code rather than throwing.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool ours = name.size() == start.size() + 6 && name.compare(0, start.size(), start) == 0;
        std::error_code ignored;
        if (ours && it->is_regular_file(ignored) && !it->is_symlink(ignored))
            fs::remove(it->path(), ignored);
    }
}

} // namespace

void SavePuzzleFile(const std::string& path, const BoardState& state)
{
    const std::string stored = EncodePuzzle(state);
    const std::string target = FinalTarget(path);
    RefuseReadOnly(path, target);
    // Short, so that a name of up to 255 bytes still leaves room for it.
    std::string temp = SaveTemporaryPrefix(target) + "XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        throw PuzzleFileError(path + ": " + SystemReason());
    auto fail = [&](const std::string& reason) {
        ::unlink(temp.c_str());
        throw PuzzleFileError(path + ": " + reason);
    };
    size_t written = 0;
    while (written < stored.size()) {
        const ssize_t n = ::write(fd, stored.data() + written, stored.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const std::string reason = SystemReason();
            ::close(fd);
            fail(reason);
        }
        written += static_cast<size_t>(n);
    }
    if (::fchmod(fd, ModeForSavedFile(target)) != 0 || ::fsync(fd) != 0) {
        const std::string reason = SystemReason();
        ::close(fd);
        fail(reason);
    }
    if (::close(fd) != 0)
        fail(SystemReason());
    if (std::rename(temp.c_str(), target.c_str()) != 0)
        fail(SystemReason());
    RemoveStaleTemporaries(target);
}
