#include "app/qtcanvas/qt_canvas.h"

#include <QFontMetrics>
#include <QString>

namespace {

QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// A sprite's rectangle in the sheet's own pixels. Drawn at a point, the
// sheet covers its pixels divided by its ratio, so a sprite keeps its size
// in view pixels whichever sheet is used.
QRect SheetPixels(const Rect& sprite, const QImage& sheet)
{
    const int ratio = int(sheet.devicePixelRatio());
    const QRect units = ToQRect(sprite);
    return QRect(units.topLeft() * ratio, units.size() * ratio);
}

} // namespace

// Outside any namespace: Q_INIT_RESOURCE declares the resource's
// initialiser where it is used.
static QImage LoadSpriteSheet(const QString& path, int ratio)
{
    // The resources live in a static library: without this reference the
    // linker would drop them, and the icons with them.
    Q_INIT_RESOURCE(korvel);
    // 32-bit RGB, so that the AND copies work on exact colour values whatever
    // form the file stores.
    QImage sheet = QImage(path).convertToFormat(QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    return sheet;
}

const QImage& SpriteSheet()
{
    static const QImage sheet = LoadSpriteSheet(QStringLiteral(":/res/sprites.png"), 1);
    return sheet;
}

const QImage& SpriteSheet2x()
{
    static const QImage sheet = LoadSpriteSheet(QStringLiteral(":/res/sprites@2x.png"), 2);
    return sheet;
}

const QImage& SpriteSheetFor(qreal devicePixelRatio)
{
    return devicePixelRatio >= 2 && !SpriteSheet2x().isNull() ? SpriteSheet2x() : SpriteSheet();
}

QFont MessageFont()
{
    QFont font(QStringLiteral("Noto Sans Mono CJK JP"));
    font.setStyleHint(QFont::Monospace);
    // The largest size whose line (ascent plus descent) fits the 20 pixels
    // between y = 30 and the board's top edge.
    font.setPixelSize(14);
    return font;
}

QtCanvas::QtCanvas(QPainter& painter)
    : painter(painter), sheet(SpriteSheetFor(painter.device()->devicePixelRatio()))
{
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void QtCanvas::CopySprite(const Rect& sprite, int x, int y)
{
    painter.drawImage(QPoint(x, y), sheet, SheetPixels(sprite, sheet));
}

void QtCanvas::AndSprite(const Rect& sprite, int x, int y)
{
    const QPainter::CompositionMode previous = painter.compositionMode();
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(QPoint(x, y), sheet, SheetPixels(sprite, sheet));
    painter.setCompositionMode(previous);
}

void QtCanvas::FillOutlinedRect(const Rect& rect, Rgb colour)
{
    painter.fillRect(QRect(rect.left - 1, rect.top - 1, rect.Width() + 1, rect.Height() + 1), ToQColor(colour));
}

void QtCanvas::DrawOpaqueText(int x, int y, std::string_view utf8, Rgb text, Rgb background)
{
    const QString line = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFont font = MessageFont();
    const QFontMetrics metrics(font, painter.device());
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(line), metrics.height()), ToQColor(background));
    painter.save();
    painter.setFont(font);
    painter.setPen(ToQColor(text));
    painter.drawText(QPoint(x, y + metrics.ascent()), line);
    painter.restore();
}

void QtCanvas::DrawEllipseOutline(const Rect& box, Rgb pen, int penWidth)
{
    painter.save();
    painter.setPen(QPen(ToQColor(pen), penWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(box.left, box.top, box.Width(), box.Height()));
    painter.restore();
}
