// The board view as a picture, without a window.
#pragma once

#include <QImage>

// Paints the board exactly as the view would (the pending layout included)
// into an image the size of the scrollable area that the layout sets.
// Needs a QGuiApplication (the offscreen platform will do).
QImage RenderBoardImage();
