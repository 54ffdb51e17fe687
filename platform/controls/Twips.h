#pragma once
// The game's unit of length: 1/1440 inch, 15 twips to a logical pixel. Qt scales logical pixels
// for high-DPI screens, so twips follow it.

#include <cmath>

namespace platform {

inline constexpr int TwipsPerPixel = 15;

// Whole logical pixels for a length or position in twips; the window system places at whole
// pixels, so a fraction of a pixel is rounded to the nearest.
inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
inline double pixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * TwipsPerPixel;
}

} // namespace platform
