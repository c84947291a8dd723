#pragma once

// The header and colour table of a device-independent 8-bit picture, as
// DrawDib takes them. Plain data: no window system needed to hold one.

#include <cstdint>

namespace tesk::win {

struct BITMAPINFOHEADER {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;  // positive: rows stored bottom row first
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 8;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

struct RGBQUAD {
    std::uint8_t rgbBlue = 0;
    std::uint8_t rgbGreen = 0;
    std::uint8_t rgbRed = 0;
    std::uint8_t rgbReserved = 0;
};

// The header followed by room for a whole 256-entry colour table.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
};

static_assert(sizeof(BITMAPINFOHEADER) == 40, "stored as 40 bytes");
static_assert(sizeof(RGBQUAD) == 4, "stored as 4 bytes");

} // namespace tesk::win
