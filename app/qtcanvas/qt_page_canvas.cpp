#include "app/qtcanvas/qt_page_canvas.h"

#include <QFontMetricsF>
#include <QString>

#include "app/qtcanvas/qt_canvas.h"
#include "board/board_document.h"
#include "render/print_page.h"

QtPageCanvas::QtPageCanvas(QPainter& painter, const QPagedPaintDevice& device)
    : painter(painter), deviceUnitsPerTenthMm(device.logicalDpiX() / 254.0)
{
}

QPointF QtPageCanvas::Map(int x, int y) const
{
    // The painter's origin is already the printable area's top-left corner;
    // only the unit and the direction of y differ.
    return QPointF(x * deviceUnitsPerTenthMm, -y * deviceUnitsPerTenthMm);
}

QRectF QtPageCanvas::Map(const Rect& rect) const
{
    return QRectF(Map(rect.left, rect.top), Map(rect.right, rect.bottom)).normalized();
}

void QtPageCanvas::Select(const PagePen& pen, const PageBrush& brush)
{
    if (pen.visible) {
        // Width 0 stays 0: Qt's cosmetic pen, the device's thinnest line.
        // Round ends, as a wide pen has on a printer's own drawing calls.
        painter.setPen(QPen(ToQColor(pen.colour), pen.width * deviceUnitsPerTenthMm, Qt::SolidLine, Qt::RoundCap,
            Qt::RoundJoin));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(brush.visible ? QBrush(ToQColor(brush.colour)) : QBrush(Qt::NoBrush));
}

void QtPageCanvas::Rectangle(const Rect& rect, const PagePen& pen, const PageBrush& brush)
{
    Select(pen, brush);
    painter.drawRect(Map(rect));
}

void QtPageCanvas::Line(int x1, int y1, int x2, int y2, const PagePen& pen)
{
    Select(pen, NO_BRUSH);
    painter.drawLine(Map(x1, y1), Map(x2, y2));
}

void QtPageCanvas::Ellipse(const Rect& box, const PagePen& pen, const PageBrush& brush)
{
    Select(pen, brush);
    painter.drawEllipse(Map(box));
}

void QtPageCanvas::Text(int x, int y, std::string_view utf8, const PageFont& font, Rgb colour)
{
    QFont qfont(QString::fromUtf8(font.family));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    // `height` is the whole line, ascent plus descent; Qt sizes the em.
    constexpr int probeSize = 1000;
    qfont.setPixelSize(probeSize);
    const double lineToEm = probeSize / QFontMetricsF(qfont, painter.device()).height();
    qfont.setPixelSize(qMax(1, qRound(font.height * deviceUnitsPerTenthMm * lineToEm)));
    painter.setFont(qfont);
    painter.setPen(ToQColor(colour));
    const QFontMetricsF metrics(qfont, painter.device());
    const QPointF topLeft = Map(x, y);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()),
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void PaintPrintedPage(QPainter& painter, const QPagedPaintDevice& device)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtPageCanvas page(painter, device);
    PaintPrintPage(page, board);
    painter.restore();
}
