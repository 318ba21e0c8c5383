// The six capsule buttons of the right panel.
#include "spritegen/sheet_parts.h"
#include "spritegen/sprite_sheet.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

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

// The button drawn at `scale` image pixels per unit; coordinates below are
// image pixels within the button.
class Capsule {
public:
    explicit Capsule(int scale) : scale(scale) {}

    int Width() const { return BUTTON_WIDTH * scale; }
    int Height() const { return BUTTON_HEIGHT * scale; }

    bool Inside(int x, int y) const
    {
        if (y < 0 || y >= Height()) return false;
        const int inset = Inset(y);
        return x >= inset && x < Width() - inset;
    }

    // A pixel of the capsule belongs to the rim when an outside pixel lies
    // within the rim's width of it.
    bool OnRim(int x, int y) const
    {
        const int rim = RIM_WIDTH * scale;
        for (int dy = -rim; dy <= rim; ++dy) {
            for (int dx = -rim; dx <= rim; ++dx) {
                if (dx * dx + dy * dy <= rim * rim && !Inside(x + dx, y + dy)) return true;
            }
        }
        return false;
    }

    // Light falls from the upper left: the rim is white above the diagonal
    // from the lower-left to the upper-right corner (the top and the left
    // end) and in the shadow colour below it (the bottom and the right end).
    bool LitRim(int x, int y) const
    {
        const int midX = Width() / 2;
        const int midY = Height() / 2;
        return (x - midX) * midY + (y - midY) * midX < 0;
    }

private:
    // The outline's inset on an image row: the unit rows' insets joined by
    // straight lines, so that a finer scale draws a smoother curve of the
    // same shape, and exactly the unit table at scale 1.
    int Inset(int y) const
    {
        const double unitRow = (y + 0.5) / scale - 0.5;
        const int above = std::clamp(int(std::floor(unitRow)), 0, BUTTON_HEIGHT - 1);
        const int below = std::min(above + 1, BUTTON_HEIGHT - 1);
        const double along = std::clamp(unitRow - above, 0.0, 1.0);
        const double inset = RowInset(above) * (1.0 - along) + RowInset(below) * along;
        return int(std::lround(inset * scale));
    }

    int scale;
};

struct ButtonLook {
    Rect sprite;
    QRgb face;
    QRgb shadow;
    QRgb caption;
    std::vector<TextRun> text;
};

void DrawCapsule(QImage& sheet, const ButtonLook& look, const Capsule& capsule, const QRect& box)
{
    for (int y = 0; y < capsule.Height(); ++y) {
        for (int x = 0; x < capsule.Width(); ++x) {
            QRgb colour = SHEET_TEAL;
            if (capsule.Inside(x, y)) {
                colour = !capsule.OnRim(x, y) ? look.face
                         : capsule.LitRim(x, y) ? SHEET_WHITE
                                                : look.shadow;
            }
            sheet.setPixel(box.left() + x, box.top() + y, colour);
        }
    }
}

void DrawButton(QImage& sheet, const ButtonLook& look, int scale)
{
    const Capsule capsule(scale);
    const QRect box = SpriteQRect(look.sprite, scale);
    DrawCapsule(sheet, look, capsule, box);
    const int faceWidth = (BUTTON_WIDTH - 2 * (RIM_WIDTH + 4)) * scale;
    std::vector<TextRun> text = look.text;
    for (TextRun& run : text) run.pixelSize *= scale;
    const QImage ink = CaptionInk(text, QFont::Bold, look.caption, faceWidth);
    StampInk(sheet, ink, box.left() + (capsule.Width() - ink.width()) / 2,
             box.top() + (capsule.Height() - ink.height()) / 2);
}

}  // namespace

void DrawButtons(QImage& sheet, int scale)
{
    const int big = 19;
    const int small = 14;
    DrawButton(sheet, {SPR_BTN_TO_SOLVE, SHEET_BLUE, SHEET_NAVY, SHEET_WHITE,
                       {{QStringLiteral("解答"), big}, {QStringLiteral("モードへ"), small}}}, scale);
    DrawButton(sheet, {SPR_BTN_TO_CREATE, SHEET_BLUE, SHEET_NAVY, SHEET_WHITE,
                       {{QStringLiteral("作成"), big}, {QStringLiteral("モードへ"), small}}}, scale);
    DrawButton(sheet, {SPR_BTN_RESTART, SHEET_LIME, SHEET_GREEN, SHEET_RED,
                       {{QStringLiteral("最初に戻る"), big}}}, scale);
    DrawButton(sheet, {SPR_BTN_CLEAR, SHEET_RED, SHEET_MAROON, SHEET_WHITE,
                       {{QStringLiteral("全クリア"), big}}}, scale);
    DrawButton(sheet, {SPR_BTN_UNDO, SHEET_LIME, SHEET_GREEN, SHEET_BLACK,
                       {{QStringLiteral("1つ戻る"), big}}}, scale);
    DrawButton(sheet, {SPR_BTN_AUTO_SOLVE, SHEET_YELLOW, SHEET_OLIVE, SHEET_BLUE,
                       {{QStringLiteral("自動解答"), big}}}, scale);
}

}  // namespace spritegen
