// Captions without antialiasing, so that the glyphs add no colours to the
// palette sheet: every inked pixel is exactly the caption colour.
#include "spritegen/sheet_parts.h"
#include "spritegen/sprite_sheet.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace spritegen {

namespace {

QFont CaptionFont(int pixelSize, QFont::Weight weight, int stretch)
{
    QFont font(CAPTION_FAMILY);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStretch(stretch);
    // No fallback to other faces: a missing glyph must show, not change the look.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QImage DrawRuns(const std::vector<TextRun>& runs, QFont::Weight weight, QRgb colour,
                int stretch)
{
    int width = 0;
    int height = 0;
    for (const TextRun& run : runs) {
        const QFontMetrics metrics(CaptionFont(run.pixelSize, weight, stretch));
        width += metrics.horizontalAdvance(run.text);
        height = std::max(height, metrics.height());
    }
    const int margin = 8;  // room for glyphs reaching past their advance
    QImage canvas(width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);

    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor::fromRgb(colour));
    const int baseline = margin + height * 4 / 5;
    int x = margin;
    for (const TextRun& run : runs) {
        const QFont font = CaptionFont(run.pixelSize, weight, stretch);
        painter.setFont(font);
        painter.drawText(x, baseline, run.text);
        x += QFontMetrics(font).horizontalAdvance(run.text);
    }
    painter.end();
    return canvas.copy(InkBounds(canvas));
}

}  // namespace

bool CaptionFontsAvailable(QString* error)
{
    if (QFontDatabase::families().contains(CAPTION_FAMILY)) return true;
    if (error) {
        *error = QStringLiteral("font \"%1\" not found (Debian package fonts-noto-cjk)")
                     .arg(CAPTION_FAMILY);
    }
    return false;
}

QImage CaptionInk(const std::vector<TextRun>& runs, QFont::Weight weight, QRgb colour,
                  int maxWidth, int widestStretch)
{
    QImage ink = DrawRuns(runs, weight, colour, widestStretch);
    for (int stretch = widestStretch - 1; ink.width() > maxWidth && stretch >= 50; --stretch) {
        ink = DrawRuns(runs, weight, colour, stretch);
    }
    return ink;
}

void StampInk(QImage& image, const QImage& ink, int x, int y)
{
    for (int iy = 0; iy < ink.height(); ++iy) {
        // Raw premultiplied values: a half-covered pixel would come out darker
        // than the caption colour and fail the palette check, not slip through.
        const QRgb* line = reinterpret_cast<const QRgb*>(ink.constScanLine(iy));
        for (int ix = 0; ix < ink.width(); ++ix) {
            const QRgb pixel = line[ix];
            if (qAlpha(pixel) != 0) image.setPixel(x + ix, y + iy, pixel | 0xff000000u);
        }
    }
}

namespace {

// The colour of a pixel-art character; false for '.' and anything unknown.
bool ArtColour(char c, QRgb& colour)
{
    switch (c) {
    case 'k': colour = SHEET_BLACK; return true;
    case 'w': colour = SHEET_WHITE; return true;
    case 'y': colour = SHEET_YELLOW; return true;
    case 'r': colour = SHEET_RED; return true;
    case 'm': colour = SHEET_MAROON; return true;
    default: return false;
    }
}

}  // namespace

void DrawPixelArt(QImage& image, int left, int top, int scale,
                  std::initializer_list<const char*> rows)
{
    int y = top;
    for (const char* row : rows) {
        for (int x = left; *row; x += scale, ++row) {
            QRgb colour = 0;
            if (!ArtColour(*row, colour)) continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) image.setPixel(x + dx, y + dy, colour);
        }
        y += scale;
    }
}

}  // namespace spritegen
