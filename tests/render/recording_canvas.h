// Canvases that remember what was drawn on them, in order, so that tests can
// check the painting procedures without any window system.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "render/board_painter.h"
#include "render/canvas.h"
#include "render/window_layout.h"

// One call on a Canvas. A kind leaves the fields it has no use for at their defaults, so the
// comparison over every field works between a recorded call and one built by the helpers below.
struct CanvasCall {
    // PrintTo uses the value as an index into its names, so the two lists must keep the same
    // order.
    enum Kind { COPY, AND, FILL, TEXT, ELLIPSE };
    Kind kind = COPY;
    Rect rect;  // the sprite, the filled area or the ellipse's box
    // The target position for sprites and text; fills and ellipses leave both at 0.
    int x = 0;
    int y = 0;
    // The fill colour, the text colour or, for an ellipse, the pen's colour.
    Rgb colour{};
    Rgb background{};
    // A copy, since the string_view handed to the canvas need not outlive the call.
    std::string text;
    int penWidth = 0;
    friend bool operator==(const CanvasCall&, const CanvasCall&) = default;
};

// RecordingCanvas and the tests' expectations are built by the same functions, so a new field of
// CanvasCall is filled in one place for both.
inline CanvasCall Copy(const Rect& sprite, int x, int y) { return {CanvasCall::COPY, sprite, x, y, {}, {}, {}, 0}; }
inline CanvasCall And(const Rect& sprite, int x, int y) { return {CanvasCall::AND, sprite, x, y, {}, {}, {}, 0}; }
inline CanvasCall Fill(const Rect& area, Rgb colour) { return {CanvasCall::FILL, area, 0, 0, colour, {}, {}, 0}; }
inline CanvasCall Text(int x, int y, std::string_view text, Rgb colour, Rgb background)
{
    return {CanvasCall::TEXT, {}, x, y, colour, background, std::string(text), 0};
}
inline CanvasCall Ellipse(const Rect& box, Rgb pen, int penWidth)
{
    return {CanvasCall::ELLIPSE, box, 0, 0, pen, {}, {}, penWidth};
}

// GoogleTest finds PrintTo through the argument's namespace and uses it for the values in its
// failure messages.
inline void PrintTo(const ViewSize& s, std::ostream* out) { *out << s.width << " x " << s.height; }

inline std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
}

inline std::ostream& operator<<(std::ostream& out, Rgb c)
{
    // The casts make a channel print as a number even where its type is character-sized.
    return out << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
}

inline void PrintTo(const CanvasCall& call, std::ostream* out)
{
    static const char* const names[] = {"copy", "and", "fill", "text", "ellipse"};
    *out << names[call.kind] << ' ' << call.rect << " at (" << call.x << ", " << call.y << ") " << call.colour;
    // Background, text and pen width are printed only for the kinds that set them.
    if (call.kind == CanvasCall::TEXT)
        *out << " on " << call.background << " \"" << call.text << '"';
    if (call.kind == CanvasCall::ELLIPSE)
        *out << " pen " << call.penWidth;
}

class RecordingCanvas : public Canvas {
public:
    // Calls are appended and never cleared here, so a canvas used for two paintings holds both in
    // a row.
    std::vector<CanvasCall> calls;

    void CopySprite(const Rect& sprite, int x, int y) override { calls.push_back(Copy(sprite, x, y)); }
    void AndSprite(const Rect& sprite, int x, int y) override { calls.push_back(And(sprite, x, y)); }
    void FillOutlinedRect(const Rect& rect, Rgb colour) override { calls.push_back(Fill(rect, colour)); }
    void DrawOpaqueText(int x, int y, std::string_view utf8, Rgb text, Rgb background) override
    {
        calls.push_back(Text(x, y, utf8, text, background));
    }
    void DrawEllipseOutline(const Rect& box, Rgb pen, int penWidth) override
    {
        calls.push_back(Ellipse(box, pen, penWidth));
    }
};

// ---- The printed page ------------------------------------------------------

struct PageCall {
    // The order must match the names in the PrintTo for PageCall. It differs from
    // CanvasCall::Kind, so the values cannot be exchanged.
    enum Kind { RECTANGLE, LINE, ELLIPSE, TEXT };
    Kind kind = RECTANGLE;
    Rect rect;  // a line runs from (left, top) to (right, bottom)
    PagePen pen;
    PageBrush brush;
    std::string text;
    friend bool operator==(const PageCall&, const PageCall&) = default;
};

inline PageCall PageRectangle(const Rect& rect, const PagePen& pen, const PageBrush& brush)
{
    return {PageCall::RECTANGLE, rect, pen, brush, {}};
}
inline PageCall PageLine(int x1, int y1, int x2, int y2, const PagePen& pen)
{
    // The Rect serves as two points and nothing is sorted: a line drawn from right to left keeps
    // left greater than right.
    return {PageCall::LINE, {x1, y1, x2, y2}, pen, NO_BRUSH, {}};
}
inline PageCall PageEllipse(const Rect& box, const PagePen& pen, const PageBrush& brush)
{
    return {PageCall::ELLIPSE, box, pen, brush, {}};
}

inline void PrintTo(const PageCall& call, std::ostream* out)
{
    static const char* const names[] = {"rectangle", "line", "ellipse", "text"};
    *out << names[call.kind] << ' ' << call.rect;
    if (call.pen.visible)
        *out << " pen " << call.pen.width << ' ' << call.pen.colour;
    else
        *out << " no pen";
    if (call.brush.visible)
        *out << " brush " << call.brush.colour;
    else
        *out << " no brush";
    if (call.kind == PageCall::TEXT)
        *out << " \"" << call.text << '"';
}

class RecordingPage : public PageCanvas {
public:
    std::vector<PageCall> calls;
    // The font of the latest text only; a second text overwrites it. It is not part of PageCall,
    // so comparing calls says nothing about fonts.
    PageFont lastFont;

    void Rectangle(const Rect& rect, const PagePen& pen, const PageBrush& brush) override
    {
        calls.push_back(PageRectangle(rect, pen, brush));
    }
    void Line(int x1, int y1, int x2, int y2, const PagePen& pen) override
    {
        calls.push_back(PageLine(x1, y1, x2, y2, pen));
    }
    void Ellipse(const Rect& box, const PagePen& pen, const PageBrush& brush) override
    {
        calls.push_back(PageEllipse(box, pen, brush));
    }
    void Text(int x, int y, std::string_view utf8, const PageFont& font, Rgb colour) override
    {
        // A text has a position but no box, so the point is stored twice: (200, -120) becomes 200,
        // -120, 200, -120. The colour travels in the pen, whose other two values are fixed and
        // carry no information.
        calls.push_back({PageCall::TEXT, {x, y, x, y}, {true, 0, colour}, NO_BRUSH, std::string(utf8)});
        lastFont = font;
    }
};
