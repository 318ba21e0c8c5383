// The six capsule buttons of the right panel.
#include "spritegen/sheet_parts.h"
#include "spritegen/sprite_sheet.h"

#include <QPainter>

#include <algorithm>

namespace spritegen {

namespace {

constexpr int BUTTON_WIDTH = 101;
constexpr int BUTTON_HEIGHT = 35;
constexpr int RIM_WIDTH = 3;

// Teal pixels at each end of rows 0 to 12; rows 13 to 21 have none and rows
// 22 to 34 mirror rows 12 to 0.
constexpr int CAPSULE_INSET[13] = {13, 11, 9, 7, 6, 5, 4, 3, 3, 2, 2, 1, 1};

int RowInset(int row)
{
    const int fromEdge = std::min(row, BUTTON_HEIGHT - 1 - row);
    return fromEdge < 13 ? CAPSULE_INSET[fromEdge] : 0;
}

bool InsideCapsule(int x, int y)
{
    if (y < 0 || y >= BUTTON_HEIGHT) return false;
    const int inset = RowInset(y);
    return x >= inset && x < BUTTON_WIDTH - inset;
}

// A pixel of the capsule belongs to the rim when an outside pixel lies
// within RIM_WIDTH of it.
bool OnRim(int x, int y)
{
    for (int dy = -RIM_WIDTH; dy <= RIM_WIDTH; ++dy) {
        for (int dx = -RIM_WIDTH; dx <= RIM_WIDTH; ++dx) {
            if (dx * dx + dy * dy <= RIM_WIDTH * RIM_WIDTH && !InsideCapsule(x + dx, y + dy)) {
                return true;
            }
        }
    }
    return false;
}

// Light falls from the upper left: the rim is white above the diagonal from
// the lower-left to the upper-right corner (the top and the left end) and in
// the shadow colour below it (the bottom and the right end).
bool LitRim(int x, int y)
{
    const int midX = BUTTON_WIDTH / 2;
    const int midY = BUTTON_HEIGHT / 2;
    return (x - midX) * midY + (y - midY) * midX < 0;
}

struct ButtonLook {
    Rect sprite;
    QRgb face;
    QRgb shadow;
    QRgb caption;
    std::vector<TextRun> text;
};

void DrawCapsule(QImage& sheet, const ButtonLook& look)
{
    const QRect box = SpriteQRect(look.sprite);
    for (int y = 0; y < BUTTON_HEIGHT; ++y) {
        for (int x = 0; x < BUTTON_WIDTH; ++x) {
            QRgb colour = SHEET_TEAL;
            if (InsideCapsule(x, y)) {
                colour = !OnRim(x, y) ? look.face : LitRim(x, y) ? SHEET_WHITE : look.shadow;
            }
            sheet.setPixel(box.left() + x, box.top() + y, colour);
        }
    }
}

void DrawButton(QImage& sheet, const ButtonLook& look)
{
    DrawCapsule(sheet, look);
    const QRect box = SpriteQRect(look.sprite);
    const int faceWidth = BUTTON_WIDTH - 2 * (RIM_WIDTH + 4);
    const QImage ink = CaptionInk(look.text, QFont::Bold, look.caption, faceWidth);
    StampInk(sheet, ink, box.left() + (BUTTON_WIDTH - ink.width()) / 2,
             box.top() + (BUTTON_HEIGHT - ink.height()) / 2);
}

}  // namespace

void DrawButtons(QImage& sheet)
{
    const int big = 19;
    const int small = 14;
    DrawButton(sheet, {SPR_BTN_TO_SOLVE, SHEET_BLUE, SHEET_NAVY, SHEET_WHITE,
                       {{QStringLiteral("解答"), big}, {QStringLiteral("モードへ"), small}}});
    DrawButton(sheet, {SPR_BTN_TO_CREATE, SHEET_BLUE, SHEET_NAVY, SHEET_WHITE,
                       {{QStringLiteral("作成"), big}, {QStringLiteral("モードへ"), small}}});
    DrawButton(sheet, {SPR_BTN_RESTART, SHEET_LIME, SHEET_GREEN, SHEET_RED,
                       {{QStringLiteral("最初に戻る"), big}}});
    DrawButton(sheet, {SPR_BTN_CLEAR, SHEET_RED, SHEET_MAROON, SHEET_WHITE,
                       {{QStringLiteral("全クリア"), big}}});
    DrawButton(sheet, {SPR_BTN_UNDO, SHEET_LIME, SHEET_GREEN, SHEET_BLACK,
                       {{QStringLiteral("1つ戻る"), big}}});
    DrawButton(sheet, {SPR_BTN_AUTO_SOLVE, SHEET_YELLOW, SHEET_OLIVE, SHEET_BLUE,
                       {{QStringLiteral("自動解答"), big}}});
}

}  // namespace spritegen
