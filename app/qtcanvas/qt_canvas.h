// The board view's canvas on a QPainter: the window's paint event, an image
// for korvel-cli render and the pixel tests.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>

#include "render/canvas.h"

// The sprite sheet as 32-bit RGB, loaded once from the program's resources.
// A null image when the resource is missing.
const QImage& SpriteSheet();

// The same sheet drawn at twice the resolution, with a device pixel ratio
// of 2, so that its sprites cover the same view pixels.
const QImage& SpriteSheet2x();

// The sheet for a surface: the finer one from a device pixel ratio of 2 up,
// where the plain one would be doubled pixel by pixel.
const QImage& SpriteSheetFor(qreal devicePixelRatio);

// The message line's font: a Japanese monospace face whose half-width
// characters take half a cell, sized so that a line drawn from y = 30 ends
// above the board's top edge at y = 50.
QFont MessageFont();

// Draws on a painter whose device is a raster surface (a QImage or a widget's
// backing store), which the AND copies of the fills need. The painter should
// be fresh: the canvas turns antialiasing off and leaves the painter's state
// as it found it after every call.
class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QPainter& painter);

    void CopySprite(const Rect& sprite, int x, int y) override;
    void AndSprite(const Rect& sprite, int x, int y) override;
    void FillOutlinedRect(const Rect& rect, Rgb colour) override;
    void DrawOpaqueText(int x, int y, std::string_view utf8, Rgb text, Rgb background) override;
    void DrawEllipseOutline(const Rect& box, Rgb pen, int penWidth) override;

private:
    QPainter& painter;
    const QImage& sheet;
};

inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
