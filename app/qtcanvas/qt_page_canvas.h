// The printed page on a QPainter over a paged device (QPrinter or
// QPdfWriter): print, print preview and korvel-cli print.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>

#include "render/canvas.h"

// Maps the page's 0.1 mm units, y growing upwards from the printable area's
// top-left corner, onto the painter, which must be active on `device`.
class QtPageCanvas : public PageCanvas {
public:
    QtPageCanvas(QPainter& painter, const QPagedPaintDevice& device);

    void Rectangle(const Rect& rect, const PagePen& pen, const PageBrush& brush) override;
    void Line(int x1, int y1, int x2, int y2, const PagePen& pen) override;
    void Ellipse(const Rect& box, const PagePen& pen, const PageBrush& brush) override;
    void Text(int x, int y, std::string_view utf8, const PageFont& font, Rgb colour) override;

private:
    QPointF Map(int x, int y) const;
    QRectF Map(const Rect& rect) const;
    void Select(const PagePen& pen, const PageBrush& brush);

    QPainter& painter;
    double deviceUnitsPerTenthMm;
};

// Draws the one printed page of the global board on `painter`, active on
// `device`.
// Leaves the painter's state as it found it.
void PaintPrintedPage(QPainter& painter, const QPagedPaintDevice& device);
