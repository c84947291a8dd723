#pragma once

// DrawDib: draws 8-bit device-independent pictures onto a device context,
// each pixel through the picture's own colour table. The display is true
// colour, so realizing a palette changes nothing.

#include "platform/WinTypes.h"
#include "platform/winapi/BitmapInfo.h"

namespace tesk::winapi {

struct DrawDibTag;
using HDRAWDIB = win::Handle<DrawDibTag>;

HDRAWDIB DrawDibOpen();
win::BOOL DrawDibClose(HDRAWDIB drawDib);
// Colours that changed in the system palette: always 0.
win::UINT DrawDibRealize(HDRAWDIB drawDib, win::HDC dc, win::BOOL background);

// Draws the source rectangle (from the picture's top-left) at (x, y) of the
// context, unscaled: the smaller of the two sizes is drawn, clipped to the
// picture and to the context. `bits` holds the picture's rows bottom row
// first, each padded to 4 bytes. Only 8-bit uncompressed pictures are drawn.
win::BOOL DrawDibDraw(HDRAWDIB drawDib, win::HDC dc, int x, int y, int width, int height,
                      const win::BITMAPINFO* info, const void* bits, int sourceX, int sourceY, int sourceWidth,
                      int sourceHeight, win::UINT flags);

} // namespace tesk::winapi
