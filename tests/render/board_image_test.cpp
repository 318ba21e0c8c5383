// The painted board as pixels, on Qt's offscreen platform: the checks a
// wrong copy mode, offset or colour would fail.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>

#include "app/qtcanvas/board_image.h"
#include "app/qtcanvas/qt_canvas.h"
#include "panel_cases.h"
#include "render/sprites.h"
#include "support/board_fixture.h"

namespace {

// Keeps one QGuiApplication alive for the whole run: GoogleTest calls SetUp before the first test
// and TearDown after the last. Qt's font classes, which the message checks use, need a running
// application.
class GuiEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // A platform already named in the environment wins; an unset or empty variable falls back
        // to offscreen. This has to come before the constructor below, which loads the platform
        // plugin.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication takes argc by reference and keeps using argc and argv as long as it
        // lives, so they are static, not locals of SetUp.
        static int argc = 1;
        static char name[] = "render_image_tests";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Destroys the application while main is still running, instead of leaving it to static
    // destruction.
    void TearDown() override { app.reset(); }

private:
    std::unique_ptr<QGuiApplication> app;
};

// The initialiser registers the environment before main, thus before the tests are run. GoogleTest
// takes ownership of the object, so it must not be deleted here.
testing::Environment* const gui = testing::AddGlobalTestEnvironment(new GuiEnvironment);

constexpr int W = 7;
constexpr int H = 6;
// Left side of the label and buttons: 26 * 7 + 64 = 246.
constexpr int PANEL = 26 * W + 64;

const Rgb LIGHT_BLUE{182, 243, 252};
const Rgb GREY{128, 128, 128};

// Drops the alpha byte of the QRgb, so a pixel compares directly with the Rgb constants. The point
// must lie inside the image.
Rgb At(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return {uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))};
}

struct Pixel {
    const char* what;
    int x;
    int y;
    Rgb colour;
};

// Uses EXPECT, not ASSERT, so one run reports every wrong pixel of the list with its description
// and position.
void ExpectPixels(const QImage& image, std::initializer_list<Pixel> pixels)
{
    for (const Pixel& p : pixels)
        EXPECT_EQ(At(image, p.x, p.y), p.colour) << p.what << " at (" << p.x << ", " << p.y << ")";
}

QImage Sprite(const Rect& r) { return SpriteSheet().copy(r.left, r.top, r.Width(), r.Height()); }

// Takes its size from the sprite, so the result can be compared with Sprite() of the same
// rectangle. QImage equality also looks at size and format, not just at colours.
QImage Region(const QImage& image, const Rect& sprite, int x, int y)
{
    return image.copy(x, y, sprite.Width(), sprite.Height());
}

class BoardImage : public testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing sheet gives one
    // clear message instead of a series of pixel mismatches.
    void SetUp() override
    {
        ASSERT_FALSE(SpriteSheet().isNull()) << "the sprite sheet is not in the resources";
        StartBoard(W, H);
    }
};

// CELL_WHITE shows as light blue and CELL_BLACK as grey. The fill is ANDed on, so white pixels, a
// white dot's inside included, become the fill colour and black pixels stay black. Two lattice
// steps are one cell of 26 pixels: the dot at lattice x 2 starts at 33, the one at 4 at 59, so its
// ring is probed at 63 where the first one's is at 37.
TEST_F(BoardImage, ShadedCellsTakeTheExactFillColoursAndDotsStayBlack)
{
    board.lattice[2][2] = {CELL_WHITE, DOT_WHITE, 1};
    board.lattice[4][2] = {CELL_BLACK, DOT_WHITE, 2};
    board.lattice[6][2] = {CELL_BLACK, DOT_BLACK + DOT_CLOSED, 3};
    const QImage image = RenderBoardImage();
    // Cell (2, 2) covers x 25..51, its dot sprite starts at (33, 58).
    ExpectPixels(image, {
        {"light blue cell", 28, 53, LIGHT_BLUE},
        {"light blue cell, lower right", 49, 74, LIGHT_BLUE},
        {"white dot's ring on light blue", 37, 58, RGB_BLACK},
        {"white dot's inside on light blue", 38, 63, LIGHT_BLUE},
        {"white dot's corner on light blue", 33, 58, LIGHT_BLUE},
        {"grey cell", 54, 53, GREY},
        {"white dot's ring on grey", 63, 58, RGB_BLACK},
        {"white dot's inside on grey", 64, 63, GREY},
        {"black dot's disc on grey", 90, 63, RGB_BLACK},
        {"unshaded cell", 106, 53, RGB_WHITE},
    });
}

TEST_F(BoardImage, FrameWallsReachTheirOuterPixels)
{
    const int right = 26 * W + 26;
    const int bottom = 26 * H + 51;
    const QImage image = RenderBoardImage();
    // The first row of the cells, the middle of the first cell and the last row, 26 * 6 + 50 =
    // 206, so a strip missing at either end of the wall shows.
    for (int y : {50, 63, 26 * H + 50}) {
        ExpectPixels(image, {
            {"left wall", 24, y, RGB_BLACK}, {"left of the left wall", 23, y, RGB_TEAL},
            {"right wall", right, y, RGB_BLACK}, {"right of the right wall", right + 1, y, RGB_TEAL},
        });
    }
    for (int x : {25, 38, 26 * W + 25}) {
        ExpectPixels(image, {
            {"top wall", x, 49, RGB_BLACK}, {"above the top wall", x, 48, RGB_TEAL},
            {"bottom wall", x, bottom, RGB_BLACK}, {"below the bottom wall", x, bottom + 1, RGB_TEAL},
        });
    }
}

TEST_F(BoardImage, InnerEdgesShowAsWallOrOpenStrips)
{
    board.lattice[3][2].state = NODE_WALL;  // x 50..52
    board.lattice[5][2].state = NODE_OPEN;  // x 77
    board.lattice[2][5].state = NODE_OPEN;  // y 102
    const QImage image = RenderBoardImage();
    ExpectPixels(image, {
        {"wall strip", 50, 60, RGB_BLACK}, {"wall strip", 52, 60, RGB_BLACK},
        {"cell beside the wall", 53, 60, RGB_WHITE},
        {"open vertical strip", 77, 60, RGB_TEAL},
        {"open horizontal strip", 40, 102, RGB_TEAL},
    });
}

TEST_F(BoardImage, EverythingOutsideBoardPanelTitleAndMessageIsTeal)
{
    board.editMode = MODE_SOLVE;
    const QImage image = RenderBoardImage();
    const QFontMetrics message(MessageFont(), &image);
    // Measured with the same font and device as the picture. Text 0 can stand for any status
    // because the MessageFont test below holds all messages to one width. fromUtf8 with a bare
    // pointer reads up to a terminating zero, so the text must have one.
    const QRect messageArea(30, 30, message.horizontalAdvance(QString::fromUtf8(BoardState::statusText[0].data())),
        message.height());
    // The parts that may differ from teal. The board is 26 * 7 + 3 = 185 pixels wide, from the
    // left wall's outer pixel 24 to the right wall's 208.
    const QRect drawn[] = {
        QRect(24, 49, 26 * W + 3, 26 * H + 3),  // board with its frame
        QRect(10, 5, SPR_TITLE.Width(), SPR_TITLE.Height()),
        QRect(PANEL, 50, 101, 22),
        QRect(PANEL, 100, 101, 35),
        QRect(PANEL, 160, 101, 35),
    };
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPoint p(x, y);
            if (messageArea.contains(p) || std::any_of(std::begin(drawn), std::end(drawn),
                                               [p](const QRect& r) { return r.contains(p); }))
                continue;
            // Counts each wrong pixel but reports the first five, since a misplaced background
            // could otherwise print thousands of failures. The total is checked after the loops.
            if (At(image, x, y) != RGB_TEAL && ++wrong <= 5)
                ADD_FAILURE() << "not teal at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(wrong, 0);
    // The seams the background rectangles' outlines close.
    ExpectPixels(image, {
        {"row 50 between board and panel", 26 * W + 27, 50, RGB_TEAL},
        {"row 50 between board and panel", 26 * W + 63, 50, RGB_TEAL},
        {"between label and upper button", PANEL + 50, 72, RGB_TEAL},
        {"between the buttons", PANEL + 50, 135, RGB_TEAL},
        {"below the lower button", PANEL + 50, 195, RGB_TEAL},
        {"blank message line", 40, 40, RGB_TEAL},
    });
}

// QRect's right() and bottom() are the last column and row inside the rectangle, hence <= in both
// loops.
int RedPixelsIn(const QImage& image, const QRect& area)
{
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            red += At(image, x, y) == RGB_RED;
    return red;
}

TEST_F(BoardImage, RedCircleAroundTheMarkOnlyWhenInvalid)
{
    // The cell at lattice (4, 4) covers x 51..77, y 76..102.
    board.markX = 5;  // an edge: the circle goes around the cell to its left
    board.markY = 4;
    // The cell's 27 by 27 pixels with a margin of 2 on each side, x 49..79 and y 74..104, to take
    // in the full width of the pen.
    const QRect aroundCell(49, 74, 31, 31);
    for (int32_t status = 0; status < STATUS_COUNT; ++status) {
        SCOPED_TRACE(testing::Message() << "status " << status);
        board.statusCode = status;
        const QImage image = RenderBoardImage();
        if (status != STATUS_INVALID) {
            EXPECT_EQ(RedPixelsIn(image, aroundCell), 0);
            continue;
        }
        // A ring 26 pixels across, drawn 2 pixels wide: about 160 pixels.
        EXPECT_GT(RedPixelsIn(image, aroundCell), 120);
        // The circle's centre is (64, 89). The farthest corner of this square, (56, 81), is about
        // 11.3 pixels away, inside the ring's inner radius of about 12.
        EXPECT_EQ(RedPixelsIn(image, QRect(56, 81, 16, 16)), 0) << "the circle's inside stays clear";
        ExpectPixels(image, {{"top of the circle", 64, 76, RGB_RED}, {"left of the circle", 51, 89, RGB_RED}});
        // Equal counts mean that all the red on the board lies around the marked cell.
        EXPECT_EQ(RedPixelsIn(image, QRect(24, 49, 26 * W + 3, 26 * H + 3)), RedPixelsIn(image, aroundCell))
            << "red elsewhere on the board";
    }
}

bool IsOneColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

TEST_F(BoardImage, PanelShowsTheSpritesOfEachMode)
{
    // Both button pointers are dereferenced below, so each entry of PANEL_OF_MODE must have them;
    // the mode without buttons is checked apart, after the loop.
    for (const PanelCase& c : PANEL_OF_MODE) {
        SCOPED_TRACE(testing::Message() << "editMode " << int(c.mode));
        board.editMode = c.mode;
        const QImage image = RenderBoardImage();
        EXPECT_EQ(Region(image, *c.upper, PANEL, 100), Sprite(*c.upper));
        EXPECT_EQ(Region(image, *c.lower, PANEL, 160), Sprite(*c.lower));
        EXPECT_EQ(Region(image, *c.label, PANEL, 50), Sprite(*c.label));
    }
    board.editMode = 9;  // no buttons, the solving label
    const QImage image = RenderBoardImage();
    EXPECT_EQ(Region(image, SPR_LABEL_SOLVE, PANEL, 50), Sprite(SPR_LABEL_SOLVE));
    // With no button drawn, just the plain background is left here, so one colour throughout is
    // enough to prove it.
    for (int top : {100, 160})
        EXPECT_TRUE(IsOneColour(image.copy(PANEL, top, 100, 35))) << "a button drawn at y " << top;
}

TEST_F(BoardImage, TitleAndEmptyCellsAreCopiedAsTheyAre)
{
    const QImage image = RenderBoardImage();
    EXPECT_EQ(Region(image, SPR_TITLE, 10, 5), Sprite(SPR_TITLE));
    // An inner cell whose four edges are undecided shows the whole dashed
    // background; a frame cell's border is covered by the wall strips.
    EXPECT_EQ(Region(image, SPR_CELL, 51, 76), Sprite(SPR_CELL));
}

TEST_F(BoardImage, PendingResetPaintsTheClearedBoardAtTheNewSize)
{
    struct Case {
        int8_t stage;
        int w;
        int h;
        QSize size;
    };
    // LAYOUT_RESET must paint an empty board whatever the lattice holds, while LAYOUT_RESIZE keeps
    // the contents and takes the new size.
    for (const Case& c : {Case{LAYOUT_RESET, 10, 10, {450, 350}}, Case{LAYOUT_RESIZE, 25, 38, {825, 1050}},
             Case{LAYOUT_RESIZE, 6, 8, {350, 310}}}) {
        SCOPED_TRACE(testing::Message() << "board " << c.w << " x " << c.h);
        StartBoard(c.w, c.h);
        // The shaded cell and the solved mode are what a pending reset must hide: pixel (28, 53)
        // turns white and the label becomes the creating one. With a resize they show as grey and
        // the solving label.
        board.lattice[2][2] = {CELL_BLACK, DOT_BLACK, 1};
        board.editMode = MODE_AUTO_SOLVED;
        board.layoutStage = c.stage;
        const QImage image = RenderBoardImage();
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(board.layoutStage, c.stage) << "the picture is made without touching the board";
        const bool reset = c.stage == LAYOUT_RESET;
        const int panel = 26 * c.w + 64;
        // The region is cut to the creating label's size for both outcomes, so the two labels must
        // be equally large.
        EXPECT_EQ(Region(image, SPR_LABEL_CREATE, panel, 50), Sprite(reset ? SPR_LABEL_CREATE : SPR_LABEL_SOLVE));
        EXPECT_EQ(At(image, 28, 53), reset ? RGB_WHITE : GREY);
    }
}

TEST(MessageFont, EveryMessageCoversTheSameWidthAboveTheBoard)
{
    const QFont font = MessageFont();
    // QFontInfo tells which font was really matched, not which was asked for, so a silent fallback
    // to another family fails here.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Noto Sans Mono CJK JP"));
    // Serves as the device whose resolution the metrics use; its size plays no part.
    QImage image(10, 10, QImage::Format_RGB32);
    const QFontMetrics metrics(font, &image);
    EXPECT_LE(30 + metrics.height(), 50) << "the line reaches into the board";
    const int width = metrics.horizontalAdvance(QString::fromUtf8(BoardState::statusText[0].data()));
    // 44 half-width units.
    EXPECT_EQ(width, 44 * metrics.horizontalAdvance(QLatin1Char(' ')));
    // Holds every message to the width of the first, so a text with too little or too much padding
    // fails with its own words in the output.
    for (std::string_view text : BoardState::statusText)
        EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8(text.data(), text.size())), width)
            << text;
}

} // namespace
