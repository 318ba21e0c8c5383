/*
 * Turns a lattice into text row by row, asking NodeSymbol for the characters of each node, which
 * follow from its dot, its state and the parity of its position. A dot takes the middle character
 * from the shade or line there. The overload without a predicate marks no cell and runs the same
 * walk.
 */
#include "board/board_picture.h"

#include <algorithm>

namespace {

char DotSymbol(int32_t dot)
{
    // A closed black dot is 2 + 10 = 12, and 12 % 10 gives DOT_BLACK again.
    switch (dot % DOT_CLOSED) {
    case DOT_WHITE: return 'o';
    case DOT_BLACK: return '@';
    // 0 tells NodeSymbol that no dot stands here, so the shade, line or plus shows instead.
    default: return 0;
    }
}

char ShadeSymbol(int32_t state)
{
    switch (state) {
    case CELL_WHITE: return '.';
    case CELL_BLACK: return '#';
    default: return ' ';
    }
}

// Three characters for a cell or a horizontal edge, one for the rest.
std::string NodeSymbol(const LatticeNode& node, int x, int y)
{
    const char dot = DotSymbol(node.dot);
    if (IsCellPosition(x, y)) {
        const char shade = ShadeSymbol(node.state);
        return {shade, dot ? dot : shade, shade};
    }
    if (IsVertexPosition(x, y))
        return {dot ? dot : '+'};
    const bool horizontal = x % 2 == 0;
    char line = ' ';
    if (node.state == NODE_WALL)
        line = horizontal ? '-' : '|';
    else if (node.state == NODE_OPEN)
        line = 'x';
    if (!horizontal)
        return {dot ? dot : line};
    if (line == 'x')
        return {' ', dot ? dot : 'x', ' '};
    return {line, dot ? dot : line, line};
}

} // namespace

std::string BoardPicture(const BoardState& state)
{
    return BoardPicture(state, [](int, int) { return false; });
}

std::string BoardPicture(const BoardState& state, const std::function<bool(int x, int y)>& marked, char mark)
{
    // A width of 10 gives 2 * 10 + 1 = 21, the right frame; the outside ring at 0 and 22 is not
    // drawn.
    const int lastX = std::min(2 * state.boardWidth + 1, LATTICE_DIM - 1);
    const int lastY = std::min(2 * state.boardHeight + 1, LATTICE_DIM - 1);
    std::string text;
    for (int y = 1; y <= lastY; ++y) {
        for (int x = 1; x <= lastX; ++x) {
            std::string symbol = NodeSymbol(state.lattice[x][y], x, y);
            if (IsCellPosition(x, y) && marked(x, y))
                symbol.front() = symbol.back() = mark;
            text += symbol;
        }
        text += '\n';
    }
    return text;
}

std::string BoardPictureLegend()
{
    return "o white dot  @ black dot  |/--- wall  x open  . white block  # black block\n";
}
