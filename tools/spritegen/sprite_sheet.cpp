// Assembles the sheet: teal ground, the separator lines, every sprite, and
// the conversion to the 14-colour palette image that the program loads.
#include "spritegen/sprite_sheet.h"

#include "spritegen/sheet_parts.h"

#include <QPainter>

#include <algorithm>

namespace spritegen {

namespace {

// Black lines framing the button column and parting the buttons, the two
// labels and the title strip. Nothing copies them.
void DrawSeparators(QImage& sheet, int scale)
{
    QPainter painter(&sheet);
    const QColor black = QColor::fromRgb(SHEET_BLACK);
    const auto line = [&](QPoint from, QPoint to) {
        painter.fillRect(ScaledQRect(QRect(from, to), scale), black);
    };
    line({55, 0}, {55, 256});
    line({157, 0}, {157, 256});
    line({55, 210}, {157, 210});
    line({55, 233}, {157, 233});
    line({0, 256}, {SPRITE_SHEET_WIDTH - 1, 256});
}

// Maps every pixel to its palette slot; fails on the first pixel whose colour
// is not in the palette, since the view's AND copies need exact colours.
QImage ToPaletteImage(const QImage& rgb, QString* error)
{
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(QList<QRgb>(SHEET_PALETTE.begin(), SHEET_PALETTE.end()));
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = rgb.pixel(x, y);
            const auto slot = std::find(SHEET_PALETTE.begin(), SHEET_PALETTE.end(), colour);
            if (slot == SHEET_PALETTE.end()) {
                if (error) {
                    *error = QStringLiteral("pixel (%1, %2) has colour #%3, outside the palette")
                                 .arg(x)
                                 .arg(y)
                                 .arg(colour & 0xffffffu, 6, 16, QLatin1Char('0'));
                }
                return QImage();
            }
            indexed.setPixel(x, y, uint(slot - SHEET_PALETTE.begin()));
        }
    }
    return indexed;
}

}  // namespace

QImage DrawSpriteSheet(QString* error, int scale)
{
    if (!CaptionFontsAvailable(error)) return QImage();

    QImage sheet(SPRITE_SHEET_WIDTH * scale, SPRITE_SHEET_HEIGHT * scale, QImage::Format_RGB32);
    sheet.fill(SHEET_TEAL);
    DrawSeparators(sheet, scale);
    DrawBoardSprites(sheet, scale);
    DrawButtons(sheet, scale);
    DrawModeLabels(sheet, scale);
    DrawTitle(sheet, scale);
    return ToPaletteImage(sheet, error);
}

}  // namespace spritegen
