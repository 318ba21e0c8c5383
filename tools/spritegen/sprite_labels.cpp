// The two mode labels with their icons, and the title strip.
#include "spritegen/sheet_parts.h"
#include "spritegen/sprite_sheet.h"

#include <QPainter>

namespace spritegen {

namespace {

// Both icons below are 16 rows of 16 characters. DrawPixelArt doesn't check this, so art and
// constant must change together or the icon sits off centre.
constexpr int ICON_SIZE = 16;
// Units from the label's left edge, both ends included. The icon covers 0 to 15, so the caption
// starts after a 2-unit gap.
constexpr int LABEL_TEXT_LEFT = 18;
constexpr int LABEL_TEXT_RIGHT = 98;

// The black pixels, mostly right of and below the yellow, read as a shadow; '.' lets the label's
// teal show through.
void DrawQuestionMark(QImage& sheet, int left, int top, int scale)
{
    DrawPixelArt(sheet, left, top, scale,
                 {"................",
                  ".....yyyyy......",
                  "....yyyyyyy.....",
                  "...yyykkkyyyk...",
                  "...yyyk..yyyk...",
                  "....kkk..yyyk...",
                  "........yyykk...",
                  ".......yyykk....",
                  "......yyykk.....",
                  "......yyyk......",
                  "......yyyk......",
                  ".......kkk......",
                  "......yyy.......",
                  "......yyyk......",
                  "......yyyk......",
                  ".......kkk......"});
}

// Drawn from its black point at the lower left to its end at the upper right.
void DrawPencil(QImage& sheet, int left, int top, int scale)
{
    DrawPixelArt(sheet, left, top, scale,
                 {"................",
                  "............m...",
                  "...........mmm..",
                  "..........mrrmm.",
                  ".........mrrrm..",
                  "........mrrrm...",
                  ".......mrrrm....",
                  "......mrrrm.....",
                  ".....mrrrm......",
                  "....mrrrm.......",
                  "...myyrm........",
                  "...myym.........",
                  "..mym...........",
                  "..kk............",
                  ".k..............",
                  "................"});
}

void DrawLabel(QImage& sheet, const Rect& sprite, const QString& caption,
               void (*drawIcon)(QImage&, int, int, int), int scale)
{
    const QRect box = SpriteQRect(sprite, scale);
    // Must come first, as it covers the whole box. The temporary painter ends with this statement,
    // before the icon and caption set pixels directly.
    QPainter(&sheet).fillRect(box, QColor::fromRgb(SHEET_TEAL));
    // Centred vertically: a 22-unit label leaves 3 units above and below.
    drawIcon(sheet, box.left(), box.top() + (box.height() - ICON_SIZE * scale) / 2, scale);

    const int textWidth = (LABEL_TEXT_RIGHT - LABEL_TEXT_LEFT + 1) * scale;
    // Starts at 110 percent stretch and narrows until the ink fits 81 units, which is 162 pixels
    // at scale 2.
    const QImage ink = CaptionInk({{caption, 18 * scale}}, QFont::Bold, SHEET_WHITE, textWidth, 110);
    // The ink is cropped to its inked pixels, so this centres the visible glyphs, not their font
    // metrics.
    StampInk(sheet, ink, box.left() + LABEL_TEXT_LEFT * scale + (textWidth - ink.width()) / 2,
             box.top() + (box.height() - ink.height()) / 2);
}

}  // namespace

void DrawModeLabels(QImage& sheet, int scale)
{
    DrawLabel(sheet, SPR_LABEL_CREATE, QStringLiteral("作成モード"), DrawQuestionMark, scale);
    DrawLabel(sheet, SPR_LABEL_SOLVE, QStringLiteral("解答モード"), DrawPencil, scale);
}

void DrawTitle(QImage& sheet, int scale)
{
    const QRect box = SpriteQRect(SPR_TITLE, scale);
    QPainter(&sheet).fillRect(box, QColor::fromRgb(SHEET_TEAL));
    // Inclusive units within the 150-unit strip, giving the title at most 135.
    const int left = 2;
    const int right = 136;
    const QImage ink = CaptionInk({{QStringLiteral("簡易Korvelショー"), 19 * scale}}, QFont::Bold,
                                  SHEET_WHITE, (right - left + 1) * scale, 120);
    // Unlike the labels, the title is left-aligned; only its height is centred.
    StampInk(sheet, ink, box.left() + left * scale, box.top() + (box.height() - ink.height()) / 2);
}

}  // namespace spritegen
