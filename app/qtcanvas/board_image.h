// The board view as a picture, without a window.
#pragma once

#include <QImage>

// Paints the global board exactly as the window shows it, once the window
// has carried out the layout the board has pending, into an image the size
// of the scrollable area that the layout sets. The board itself is left as
// it is. Needs a QGuiApplication (the offscreen platform will do).
QImage RenderBoardImage();
