// The board painted for a screen at a device pixel ratio of 2: sprites come
// from the sheet drawn at twice the resolution instead of the plain sheet
// doubled, at the same places in view pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/qtcanvas/qt_canvas.h"
#include "board/board_state.h"
#include "render/board_painter.h"
#include "render/sprites.h"
#include "render/window_layout.h"
#include "support/board_fixture.h"

namespace {

QImage PaintAtRatioTwo()
{
    const ViewSize size = ScrollAreaSize(board.boardWidth, board.boardHeight);
    QImage image(2 * size.width, 2 * size.height, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    PaintBoardView(canvas, board);
    return image;
}

// The image's pixels under a sprite drawn with its top-left at view pixel
// (x, y), against the finer sheet's pixels of that sprite.
::testing::AssertionResult ShowsFinerSprite(const QImage& image, const Rect& sprite, int x, int y)
{
    const QImage& sheet = SpriteSheet2x();
    for (int dy = 0; dy < 2 * sprite.Height(); ++dy) {
        for (int dx = 0; dx < 2 * sprite.Width(); ++dx) {
            const QRgb painted = image.pixel(2 * x + dx, 2 * y + dy);
            const QRgb expected = sheet.pixel(2 * sprite.left + dx, 2 * sprite.top + dy);
            if (painted != expected)
                return ::testing::AssertionFailure() << "sprite pixel (" << dx << ", " << dy << ") is #"
                                                     << std::hex << painted << ", expected #" << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(BoardImageAtRatioTwo, CopiesTheFinerSheetPixelForPixel)
{
    ASSERT_FALSE(SpriteSheet2x().isNull()) << "res/sprites@2x.png is not in the resources";
    StartBoard(7, 6);
    board.lattice[2][2].dot = DOT_WHITE;
    const int panel = 26 * 7 + 64;
    const struct {
        const char* name;
        Rect sprite;
        int x;
        int y;
    } placed[] = {
        {"title", SPR_TITLE, 10, 5},
        {"white dot on an unshaded cell", SPR_DOT_WHITE, 33, 58},
        {"mode label", SPR_LABEL_CREATE, panel, 50},
        {"upper button", SPR_BTN_CLEAR, panel, 100},
        {"lower button", SPR_BTN_TO_SOLVE, panel, 160},
    };
    const QImage image = PaintAtRatioTwo();
    for (const auto& p : placed) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(ShowsFinerSprite(image, p.sprite, p.x, p.y));
    }
}

// The fills are ANDed onto the finer cell and dots as onto the plain ones:
// white takes the fill's exact colour, black stays black.
TEST(BoardImageAtRatioTwo, ShadedCellsKeepTheExactFillColours)
{
    StartBoard(7, 6);
    board.lattice[2][2] = {CELL_BLACK, DOT_NONE, 0};   // inside x 26..50, y 51..75
    board.lattice[4][2] = {CELL_WHITE, DOT_BLACK, 0};  // inside x 52..76, dot centred on (64, 63)
    const QImage image = PaintAtRatioTwo();
    const struct {
        const char* what;
        int x;  // image pixels
        int y;
        QRgb colour;
    } pixels[] = {
        {"grey cell, inside the frame walls", 60, 110, qRgb(128, 128, 128)},
        {"grey cell, bottom right", 101, 151, qRgb(128, 128, 128)},
        {"light blue cell, top left", 104, 104, qRgb(182, 243, 252)},
        {"light blue around the black dot", 118, 116, qRgb(182, 243, 252)},
        {"black dot on light blue", 128, 126, qRgb(0, 0, 0)},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.what << std::hex << " #" << image.pixel(p.x, p.y);
}

}  // namespace
