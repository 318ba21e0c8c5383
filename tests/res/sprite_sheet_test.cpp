// The committed sprite sheet, pixel by pixel where the board view depends on
// it. The rectangles are written out here rather than taken from the program,
// so a rectangle moved there shows up as a broken sprite here.
#include "res_files.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <set>
#include <utility>
#include <vector>

namespace {

// qRgb sets alpha to 255, and pixels of an RGB32 image are read back the same way, so these
// constants compare directly with what At returns. Black, for example, is 0xFF000000.
constexpr QRgb BLACK = qRgb(0, 0, 0);
constexpr QRgb WHITE = qRgb(255, 255, 255);
constexpr QRgb SILVER = qRgb(192, 192, 192);
constexpr QRgb TEAL = qRgb(0, 128, 128);
constexpr QRgb GREY = qRgb(128, 128, 128);
constexpr QRgb LIGHT_BLUE = qRgb(182, 243, 252);
constexpr QRgb BLUE = qRgb(0, 0, 255);
constexpr QRgb NAVY = qRgb(0, 0, 128);
constexpr QRgb LIME = qRgb(0, 255, 0);
constexpr QRgb GREEN = qRgb(0, 128, 0);
constexpr QRgb RED = qRgb(255, 0, 0);
constexpr QRgb MAROON = qRgb(128, 0, 0);
constexpr QRgb YELLOW = qRgb(255, 255, 0);
constexpr QRgb OLIVE = qRgb(128, 128, 0);

using Colours = std::set<QRgb>;

const QImage& Sheet()
{
    // Loaded once, at the first call, and then shared by the tests. LoadResImage has already
    // converted it to RGB32, so the stored format can't be seen here.
    static const QImage sheet = LoadResImage(ResFile("sprites.png"));
    return sheet;
}

// The colour at (x, y) of `sprite`, counted from the sprite's top-left.
QRgb At(const QRect& sprite, int x, int y)
{
    // Nothing checks x and y against the sprite's size. An offset beyond it would read a
    // neighbouring part of the sheet, so callers keep their loops within the rectangle.
    return Sheet().pixel(sprite.left() + x, sprite.top() + y);
}

Colours ColoursIn(const QRect& area)
{
    // A set records which colours occur, not how often or where.
    Colours found;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) found.insert(At(area, x, y));
    }
    return found;
}

// Pixels of `area` that are not `colour`, with the first one named.
::testing::AssertionResult AllOf(const QRect& area, QRgb colour)
{
    // Goes row by row and stops at the first mismatch. The offsets reported count from the area's
    // own corner, and an area without pixels passes.
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (At(area, x, y) != colour) {
                return ::testing::AssertionFailure()
                       << "offset (" << x << ", " << y << ") is #" << std::hex << At(area, x, y)
                       << ", expected #" << colour;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class SpriteSheet : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to read
    // pixels from a null image.
    void SetUp() override { ASSERT_FALSE(Sheet().isNull()) << "cannot read res/sprites.png"; }
};

TEST_F(SpriteSheet, IsA163By285PaletteImage)
{
    // Read again straight from the file, because Sheet() holds the converted image and would never
    // report a palette format.
    const QImage stored(ResFile("sprites.png"));
    EXPECT_EQ(stored.size(), QSize(163, 285));
    EXPECT_EQ(stored.format(), QImage::Format_Indexed8);
}

TEST_F(SpriteSheet, HoldsExactlyTheFourteenColours)
{
    const Colours expected = {BLACK, WHITE, SILVER, TEAL, GREY, LIGHT_BLUE, BLUE,
                              NAVY, LIME, GREEN, RED, MAROON, YELLOW, OLIVE};
    // Set equality works both ways: a stray colour fails, and so does a listed colour that no
    // pixel uses.
    EXPECT_EQ(ColoursIn(Sheet().rect()), expected);
}

struct FillCase {
    const char* name;
    QRect rect;
    QRgb colour;
};

// Only the 25 by 25 insides. The frames around them begin one pixel further out, at (1, 29) and
// (1, 63), and are not part of the fills.
const FillCase FILLS[] = {
    {"SPR_FILL_BLACK", QRect(2, 30, 25, 25), GREY},
    {"SPR_FILL_WHITE", QRect(2, 64, 25, 25), LIGHT_BLUE},
};

TEST_F(SpriteSheet, FillsAreOneExactColourOverTheirWholeRectangle)
{
    for (const FillCase& fill : FILLS) {
        SCOPED_TRACE(fill.name);
        EXPECT_TRUE(AllOf(fill.rect, fill.colour));
    }
}

// The view ANDs a fill onto the cell background and the dots: white must take
// the fill colour and black must stay black. Uses the sheet's own white (the
// cell background) and black (a wall strip), as the view does.
TEST_F(SpriteSheet, AndOfTheSheetsWhiteAndBlackWithAFill)
{
    // Offset 13 is the middle of the 27-pixel cell, away from its dashed border, and column 1 is
    // the middle of the three-pixel wall strip.
    const QRgb cellWhite = At(QRect(1, 1, 27, 27), 13, 13);
    const QRgb wallBlack = At(QRect(31, 1, 3, 27), 1, 13);
    // Fatal, because the AND results below say nothing if the two starting colours are not white
    // and black.
    ASSERT_EQ(cellWhite, WHITE);
    ASSERT_EQ(wallBlack, BLACK);
    for (const FillCase& fill : FILLS) {
        SCOPED_TRACE(fill.name);
        for (int y = 0; y < fill.rect.height(); ++y) {
            for (int x = 0; x < fill.rect.width(); ++x) {
                // White is 0xFFFFFFFF and keeps every bit of the fill, so grey stays 0xFF808080.
                // Black is 0xFF000000 and keeps only the alpha, which is black again.
                ASSERT_EQ(cellWhite & At(fill.rect, x, y), fill.colour) << x << ", " << y;
                ASSERT_EQ(wallBlack & At(fill.rect, x, y), BLACK) << x << ", " << y;
            }
        }
    }
}

TEST_F(SpriteSheet, EdgeStripsAreSolidTealOrBlack)
{
    // An open edge is one pixel thick and a wall three, and both are as long as the 27-pixel cell.
    const struct {
        const char* name;
        QRect rect;
        QRgb colour;
    } strips[] = {
        {"SPR_EDGE_OPEN_V", QRect(29, 1, 1, 27), TEAL},
        {"SPR_EDGE_WALL_V", QRect(31, 1, 3, 27), BLACK},
        {"SPR_EDGE_OPEN_H", QRect(1, 57, 27, 1), TEAL},
        {"SPR_EDGE_WALL_H", QRect(1, 59, 27, 3), BLACK},
    };
    for (const auto& strip : strips) {
        SCOPED_TRACE(strip.name);
        EXPECT_TRUE(AllOf(strip.rect, strip.colour));
    }
}

// Where a sprite edge is 0 the dashed border of the cell background shows.
TEST_F(SpriteSheet, CellIsWhiteWithTheSameDashedBorderOnEverySide)
{
    const QRect cell(1, 1, 27, 27);
    // The dashes cover offsets 0-2, 7-10, 16-19 and 24-26. The pattern reads the same from either
    // end, since i and 26 - i agree (7 with 19, 10 with 16), so one rule serves all four sides.
    // The corners, which two sides share, are silver for both.
    const auto dashed = [](int offset) {
        return offset <= 2 || (offset >= 7 && offset <= 10) || (offset >= 16 && offset <= 19) ||
               offset >= 24;
    };
    for (int i = 0; i < 27; ++i) {
        SCOPED_TRACE(i);
        const QRgb expected = dashed(i) ? SILVER : WHITE;
        EXPECT_EQ(At(cell, i, 0), expected) << "top";
        EXPECT_EQ(At(cell, i, 26), expected) << "bottom";
        EXPECT_EQ(At(cell, 0, i), expected) << "left";
        EXPECT_EQ(At(cell, 26, i), expected) << "right";
    }
    // Takes one pixel off each side, which leaves the 25 by 25 interior.
    EXPECT_TRUE(AllOf(cell.adjusted(1, 1, -1, -1), WHITE));
}

// Black columns of each row, as inclusive spans; every other pixel is white,
// corners included.
using Spans = std::vector<std::pair<int, int>>;

// Two spans in a row leave white between them: row 1 is black at columns 2-3 and 7-8, white at
// 4-6. The test reads 11 entries through a pointer, so each table must keep its 11 rows.
const Spans WHITE_DOT_ROWS[11] = {
    {{4, 6}},         {{2, 3}, {7, 8}}, {{1, 1}, {9, 9}},   {{1, 1}, {9, 9}},
    {{0, 0}, {10, 10}}, {{0, 0}, {10, 10}}, {{0, 0}, {10, 10}}, {{1, 1}, {9, 9}},
    {{1, 1}, {9, 9}}, {{2, 3}, {7, 8}}, {{4, 6}},
};
const Spans BLACK_DOT_ROWS[11] = {
    {{4, 6}}, {{2, 8}}, {{1, 9}}, {{1, 9}}, {{0, 10}}, {{0, 10}},
    {{0, 10}}, {{1, 9}}, {{1, 9}}, {{2, 8}}, {{4, 6}},
};

TEST_F(SpriteSheet, DotsMatchTheirRowTablePixelForPixel)
{
    const struct {
        const char* name;
        QRect rect;
        const Spans* rows;
    } dots[] = {
        {"SPR_DOT_WHITE", QRect(35, 1, 11, 11), WHITE_DOT_ROWS},
        {"SPR_DOT_BLACK", QRect(35, 13, 11, 11), BLACK_DOT_ROWS},
    };
    for (const auto& dot : dots) {
        SCOPED_TRACE(dot.name);
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < 11; ++x) {
                bool black = false;
                // A pixel is black if one of its row's spans holds it, both ends included: row 0
                // is black at columns 4, 5 and 6.
                for (const auto& [from, to] : dot.rows[y]) black = black || (x >= from && x <= to);
                EXPECT_EQ(At(dot.rect, x, y), black ? BLACK : WHITE) << "row " << y << " column " << x;
            }
        }
    }
}

struct ButtonCase {
    const char* name;
    QRect rect;
    QRgb face;
    QRgb shadow;
    QRgb caption;
};

// The rectangles are stacked without gaps at x = 56, each 101 wide and 35 high, from row 0 down to
// row 209.
const ButtonCase BUTTONS[] = {
    {"SPR_BTN_TO_SOLVE", QRect(56, 0, 101, 35), BLUE, NAVY, WHITE},
    {"SPR_BTN_TO_CREATE", QRect(56, 35, 101, 35), BLUE, NAVY, WHITE},
    {"SPR_BTN_RESTART", QRect(56, 70, 101, 35), LIME, GREEN, RED},
    {"SPR_BTN_CLEAR", QRect(56, 105, 101, 35), RED, MAROON, WHITE},
    {"SPR_BTN_UNDO", QRect(56, 140, 101, 35), LIME, GREEN, BLACK},
    {"SPR_BTN_AUTO_SOLVE", QRect(56, 175, 101, 35), YELLOW, OLIVE, BLUE},
};

// Teal pixels at each end of a button row: the capsule's outline.
int TealAtEachEnd(int row)
{
    static const int top[13] = {13, 11, 9, 7, 6, 5, 4, 3, 3, 2, 2, 1, 1};
    // The capsule is symmetric, so row 34 uses the entry of row 0. Row 30 gives min(30, 4) = 4 and
    // thus 6 teal pixels. Rows 13 to 21 are 13 or more from both edges, where the capsule has its
    // full width and the count is 0.
    const int fromEdge = std::min(row, 34 - row);
    return fromEdge < 13 ? top[fromEdge] : 0;
}

TEST_F(SpriteSheet, ButtonCapsulesHaveTheirTealCountOnEveryRow)
{
    for (const ButtonCase& button : BUTTONS) {
        SCOPED_TRACE(button.name);
        for (int y = 0; y < 35; ++y) {
            const int teal = TealAtEachEnd(y);
            // Counts from the end inwards up to the first other colour. The bound of 101 ends the
            // loop on a row that is teal throughout.
            int left = 0;
            while (left < 101 && At(button.rect, left, y) == TEAL) ++left;
            int right = 0;
            while (right < 101 && At(button.rect, 100 - right, y) == TEAL) ++right;
            EXPECT_EQ(left, teal) << "row " << y << ", left end";
            EXPECT_EQ(right, teal) << "row " << y << ", right end";
        }
    }
}

TEST_F(SpriteSheet, ButtonsShowTheirFaceRimsAndCaptionColours)
{
    for (const ButtonCase& button : BUTTONS) {
        SCOPED_TRACE(button.name);
        // The set drops repeats, so a button with a white caption expects four colours instead of
        // five.
        const Colours expected = {TEAL, WHITE, button.face, button.shadow, button.caption};
        EXPECT_EQ(ColoursIn(button.rect), expected);
        EXPECT_EQ(At(button.rect, 50, 0), WHITE) << "top rim";
        // Row 17 is the middle row and has no teal at its ends, so columns 0 and 100 are the rim
        // itself.
        EXPECT_EQ(At(button.rect, 0, 17), WHITE) << "left end rim";
        EXPECT_EQ(At(button.rect, 50, 34), button.shadow) << "bottom rim";
        EXPECT_EQ(At(button.rect, 100, 17), button.shadow) << "right end rim";
        EXPECT_EQ(At(button.rect, 50, 4), button.face);
        EXPECT_EQ(At(button.rect, 50, 30), button.face);
        // The caption: a sizeable number of pixels, well inside the face.
        int caption = 0;
        for (int y = 0; y < 35; ++y) {
            for (int x = 0; x < 101; ++x) {
                if (At(button.rect, x, y) != button.caption) continue;
                // The upper and left rims are white as well, so the position can be tested only
                // for a caption of another colour.
                if (button.caption != WHITE) {
                    EXPECT_TRUE(x > 3 && x < 97 && y > 3 && y < 31) << x << ", " << y;
                }
                ++caption;
            }
        }
        EXPECT_GT(caption, 100);
    }
}

// Collects the columns in which `colour` occurs in `area`.
std::pair<int, int> ColumnsOf(const QRect& area, QRgb colour)
{
    // If the colour does not occur, these values are returned unchanged: the width as first column
    // and -1 as last.
    int first = area.width();
    int last = -1;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (At(area, x, y) != colour) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

bool TealRing(const QRect& area)
{
    // QRect's right() and bottom() are inclusive, so they name the last column and row themselves.
    // The && reduces the results of AllOf to a plain bool, so a failure doesn't tell which pixel
    // differed.
    return AllOf(QRect(area.left(), area.top(), area.width(), 1), TEAL) &&
           AllOf(QRect(area.left(), area.bottom(), area.width(), 1), TEAL) &&
           AllOf(QRect(area.left(), area.top(), 1, area.height()), TEAL) &&
           AllOf(QRect(area.right(), area.top(), 1, area.height()), TEAL);
}

TEST_F(SpriteSheet, ModeLabelsAreIconAndWhiteCaptionOnTeal)
{
    const struct {
        const char* name;
        QRect rect;
        Colours iconColours;
    } labels[] = {
        {"SPR_LABEL_CREATE", QRect(56, 211, 101, 22), {YELLOW, BLACK}},
        {"SPR_LABEL_SOLVE", QRect(56, 234, 101, 22), {RED, MAROON, YELLOW, BLACK}},
    };
    for (const auto& label : labels) {
        SCOPED_TRACE(label.name);
        EXPECT_TRUE(TealRing(label.rect));
        Colours expected = label.iconColours;
        expected.insert({TEAL, WHITE});
        EXPECT_EQ(ColoursIn(label.rect), expected);
        // A colour that is absent would give last = -1 and pass this limit; the exact colour set
        // above is what demands that each icon colour occurs.
        for (QRgb colour : label.iconColours) {
            const auto [first, last] = ColumnsOf(label.rect, colour);
            EXPECT_LE(last, 15) << "icon colour #" << std::hex << colour;
        }
        const auto [first, last] = ColumnsOf(label.rect, WHITE);
        // The icon ends by column 15 and the caption starts at 18 or later, so columns 16 and 17
        // are a teal gap between them.
        EXPECT_GE(first, 18);
        EXPECT_LE(last, 98);
    }
}

TEST_F(SpriteSheet, TitleIsWhiteTextOnTealFromColumnTwo)
{
    const QRect title(0, 257, 150, 21);
    EXPECT_TRUE(TealRing(title));
    EXPECT_EQ(ColoursIn(title), (Colours{TEAL, WHITE}));
    const auto [first, last] = ColumnsOf(title, WHITE);
    // The start is exact while the end may fall anywhere from column 126 to 146, which keeps the
    // text clear of the teal ring at column 149.
    EXPECT_EQ(first, 2);
    EXPECT_GE(last, 126);
    EXPECT_LE(last, 146);
}

// Nothing copies the sheet right of the button column or below the labels
// outside the title; it stays teal.
TEST_F(SpriteSheet, AreasOutsideTheSpritesAreTeal)
{
    // Three pieces: the columns right of the buttons and labels, the part right of the title, and
    // the rows under it. Column 157 and row 256 are left out because they are separators, as the
    // test of the doubled sheet lists them.
    EXPECT_TRUE(AllOf(QRect(158, 0, 5, 256), TEAL));
    EXPECT_TRUE(AllOf(QRect(150, 257, 13, 28), TEAL));
    EXPECT_TRUE(AllOf(QRect(0, 278, 150, 7), TEAL));
}

}  // namespace
