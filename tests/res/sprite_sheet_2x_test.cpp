// The committed sheet at twice the resolution against the sheet itself: the
// same layout and colours, so that a screen at a device pixel ratio of 2
// shows the same picture, only finer.
#include "render/sprites.h"
#include "res_files.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <set>

namespace {

const QImage& Sheet1x()
{
    static const QImage sheet = LoadResImage(ResFile("sprites.png"));
    return sheet;
}

const QImage& Sheet2x()
{
    static const QImage sheet = LoadResImage(ResFile("sprites@2x.png"));
    return sheet;
}

std::set<QRgb> ColoursIn(const QImage& image, const QRect& area)
{
    std::set<QRgb> found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) found.insert(image.pixel(x, y));
    return found;
}

QRect Units(const Rect& sprite) { return QRect(sprite.left, sprite.top, sprite.Width(), sprite.Height()); }
QRect Doubled(const QRect& units) { return QRect(units.topLeft() * 2, units.size() * 2); }

struct SpriteCase {
    const char* name;
    Rect sprite;
};

// Plain shapes: the cell with its dashed border, the strips and the fills
// (whose colours the view ANDs onto the board) with their silver frames.
const SpriteCase SOLID[] = {
    {"SPR_CELL", SPR_CELL},
    {"SPR_EDGE_OPEN_V", SPR_EDGE_OPEN_V},
    {"SPR_EDGE_WALL_V", SPR_EDGE_WALL_V},
    {"SPR_EDGE_OPEN_H", SPR_EDGE_OPEN_H},
    {"SPR_EDGE_WALL_H", SPR_EDGE_WALL_H},
    {"SPR_FILL_BLACK with its frame", RectAt(1, 29, 27, 27)},
    {"SPR_FILL_WHITE with its frame", RectAt(1, 63, 27, 27)},
    {"separator left of the buttons", RectAt(55, 0, 1, 257)},
    {"separator right of the buttons", RectAt(157, 0, 1, 257)},
    {"separator under the buttons", RectAt(55, 210, 103, 1)},
    {"separator between the labels", RectAt(55, 233, 103, 1)},
    {"separator over the title", RectAt(0, 256, 163, 1)},
};

// Drawn anew at twice the size: round outlines and captions.
const SpriteCase DRAWN[] = {
    {"SPR_DOT_WHITE", SPR_DOT_WHITE},
    {"SPR_DOT_BLACK", SPR_DOT_BLACK},
    {"SPR_BTN_TO_SOLVE", SPR_BTN_TO_SOLVE},
    {"SPR_BTN_TO_CREATE", SPR_BTN_TO_CREATE},
    {"SPR_BTN_RESTART", SPR_BTN_RESTART},
    {"SPR_BTN_CLEAR", SPR_BTN_CLEAR},
    {"SPR_BTN_UNDO", SPR_BTN_UNDO},
    {"SPR_BTN_AUTO_SOLVE", SPR_BTN_AUTO_SOLVE},
    {"SPR_LABEL_CREATE", SPR_LABEL_CREATE},
    {"SPR_LABEL_SOLVE", SPR_LABEL_SOLVE},
    {"SPR_TITLE", SPR_TITLE},
};

class SpriteSheet2x : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Sheet1x().isNull()) << "cannot read res/sprites.png";
        ASSERT_FALSE(Sheet2x().isNull()) << "cannot read res/sprites@2x.png";
    }
};

TEST_F(SpriteSheet2x, IsTheSheetsPaletteImageAtTwiceItsSize)
{
    const QImage stored(ResFile("sprites@2x.png"));
    EXPECT_EQ(stored.size(), QSize(2 * SPRITE_SHEET_WIDTH, 2 * SPRITE_SHEET_HEIGHT));
    EXPECT_EQ(stored.format(), QImage::Format_Indexed8);
    EXPECT_EQ(ColoursIn(Sheet2x(), Sheet2x().rect()), ColoursIn(Sheet1x(), Sheet1x().rect()));
}

TEST_F(SpriteSheet2x, PlainShapesAreTheSheetDoubledPixelForPixel)
{
    for (const SpriteCase& c : SOLID) {
        SCOPED_TRACE(c.name);
        const QRect area = Doubled(Units(c.sprite));
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ASSERT_EQ(Sheet2x().pixel(x, y), Sheet1x().pixel(x / 2, y / 2)) << x << ", " << y;
    }
}

// Same colours in the same places: every sprite holds the colours it holds
// in the sheet, and the pixels along its edges (the capsules' teal corners,
// the labels' teal ground) agree with the sheet's at each unit's centre.
TEST_F(SpriteSheet2x, DrawnSpritesKeepTheirColoursAndOutline)
{
    for (const SpriteCase& c : DRAWN) {
        SCOPED_TRACE(c.name);
        const QRect units = Units(c.sprite);
        EXPECT_EQ(ColoursIn(Sheet2x(), Doubled(units)), ColoursIn(Sheet1x(), units));
        for (const QPoint corner : {units.topLeft(), units.topRight(), units.bottomLeft(), units.bottomRight()})
            EXPECT_EQ(Sheet2x().pixel(corner * 2 + QPoint(1, 1)), Sheet1x().pixel(corner))
                << corner.x() << ", " << corner.y();
    }
}

}  // namespace
