#include "render/window_layout.h"

#include <algorithm>

ViewSize MainWindowSize(int w, int h)
{
    // The caps stop one pixel short of 840 and 640.
    return {std::min(25 * w + 220, 839), std::clamp(25 * h + 160, 390, 639)};
}

ViewSize ScrollAreaSize(int w, int h)
{
    return {25 * w + 200, std::max(25 * h + 100, 310)};
}

ViewSize InitialScrollAreaSize(int w, int h)
{
    return {25 * w + 240, std::max(25 * h + 120, 340)};
}
