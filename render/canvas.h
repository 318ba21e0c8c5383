// The two drawing surfaces the painting procedures draw on. The screen
// painting and the printed page are written against these interfaces, so they
// live in the core without any window system and can be tested with a
// recording fake; app/qtcanvas gives them a Qt implementation.
#pragma once

#include <cstdint>
#include <string_view>

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb RGB_BLACK{0, 0, 0};
inline constexpr Rgb RGB_WHITE{255, 255, 255};
inline constexpr Rgb RGB_TEAL{0, 128, 128};
inline constexpr Rgb RGB_YELLOW{255, 255, 0};
inline constexpr Rgb RGB_RED{255, 0, 0};

// A rectangle by its edges; right and bottom are exclusive on the screen.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

constexpr Rect RectAt(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

// The board view's surface, in view pixels: x to the right, y down, origin at
// the top-left corner of the scrollable area.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Copies the sprite-sheet rectangle `sprite` with its top-left at (x, y).
    virtual void CopySprite(const Rect& sprite, int x, int y) = 0;
    // The same, but each colour channel becomes destination AND source, so
    // white under the sprite takes its colour and black stays black.
    virtual void AndSprite(const Rect& sprite, int x, int y) = 0;
    // A rectangle filled with `colour` and outlined by a 2-pixel pen of the
    // same colour. The pen straddles the outline, so the area covered is
    // `rect` plus the pixel row above it and the pixel column left of it:
    // (left - 1, top - 1) to (right, bottom), right and bottom exclusive.
    virtual void FillOutlinedRect(const Rect& rect, Rgb colour) = 0;
    // One line of UTF-8 text with its top-left corner at (x, y), every
    // character cell filled with `background` first. The font is monospaced
    // with half-width characters half as wide as full-width ones, so texts of
    // equal half-width length cover equal widths.
    virtual void DrawOpaqueText(int x, int y, std::string_view utf8, Rgb text, Rgb background) = 0;
    // The outline of the ellipse inscribed in `box`, drawn with a pen of
    // `penWidth` pixels centred on the outline.
    virtual void DrawEllipseOutline(const Rect& box, Rgb pen, int penWidth) = 0;
};

// ---- The printed page ------------------------------------------------------

// A pen on the page. Width in 0.1 mm; width 0 is the device's thinnest line.
struct PagePen {
    bool visible = true;
    int width = 0;
    Rgb colour{};
    friend bool operator==(const PagePen&, const PagePen&) = default;
};

// A solid brush on the page, or none (the shape's inside is left alone).
struct PageBrush {
    bool visible = true;
    Rgb colour{};
    friend bool operator==(const PageBrush&, const PageBrush&) = default;
};

inline constexpr PagePen NO_PEN{false, 0, {}};
inline constexpr PageBrush NO_BRUSH{false, {}};

// A font on the page: `height` is the full line height (ascent plus descent)
// in 0.1 mm.
struct PageFont {
    const char* family = "";
    int height = 0;
    bool bold = false;
    bool italic = false;
};

// The printed page's surface, in 0.1 mm units with the origin at the top-left
// corner of the printable area, x to the right and y growing upwards: every
// point on the page has a negative y. A Rect on the page therefore has
// top > bottom.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    virtual void Rectangle(const Rect& rect, const PagePen& pen, const PageBrush& brush) = 0;
    virtual void Line(int x1, int y1, int x2, int y2, const PagePen& pen) = 0;
    // The ellipse inscribed in `box`, outlined with `pen` and filled with `brush`.
    virtual void Ellipse(const Rect& box, const PagePen& pen, const PageBrush& brush) = 0;
    // Text with its top-left corner at (x, y).
    virtual void Text(int x, int y, std::string_view utf8, const PageFont& font, Rgb colour) = 0;
};
