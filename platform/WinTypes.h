#pragma once

// The value types, handles and constants of our Windows-style calls.
//
// Everything here is our own definition, with the values the game's code
// relies on. Handles are small typed numbers looked up in tables inside the
// platform: 0 means "none"; a handle that names nothing alive, or an object of
// another kind, ends the program with a message instead of touching freed
// memory (see Fatal.h).
//
// Text passed through these calls is UTF-8; counts are in bytes.

#include <cstdint>

namespace tesk::win {

using BOOL = int;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using BYTE = std::uint8_t;
using LONG = std::int32_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// A colour as 0x00BBGGRR, as the calls take and give it.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE((c >> 16) & 0xFF); }

// What GetPixel gives for a point outside the bitmap.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// A typed handle: a number that the platform's tables resolve.
template <class Tag>
struct Handle {
    std::uint32_t value = 0;

    constexpr Handle() = default;
    constexpr explicit Handle(std::uint32_t v) : value(v) {}
    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(Handle, Handle) = default;
};

struct WindowTag;
struct DcTag;
struct BitmapTag;
struct PaletteTag;
struct FontTag;

using HWND = Handle<WindowTag>;
using HDC = Handle<DcTag>;
using HBITMAP = Handle<BitmapTag>;
using HPALETTE = Handle<PaletteTag>;
using HFONT = Handle<FontTag>;

// Any drawing object (bitmap, palette or font), as SelectObject,
// GetCurrentObject, GetObject and DeleteObject take it. A typed handle turns
// into one by itself; the way back is explicit and checked at use.
struct HGDIOBJ {
    std::uint32_t value = 0;

    constexpr HGDIOBJ() = default;
    constexpr explicit HGDIOBJ(std::uint32_t v) : value(v) {}
    constexpr HGDIOBJ(HBITMAP h) : value(h.value) {}
    constexpr HGDIOBJ(HPALETTE h) : value(h.value) {}
    constexpr HGDIOBJ(HFONT h) : value(h.value) {}
    constexpr explicit operator bool() const { return value != 0; }
    constexpr explicit operator HBITMAP() const { return HBITMAP(value); }
    constexpr explicit operator HPALETTE() const { return HPALETTE(value); }
    constexpr explicit operator HFONT() const { return HFONT(value); }
    friend constexpr bool operator==(HGDIOBJ, HGDIOBJ) = default;
};

struct POINT {
    LONG x = 0;
    LONG y = 0;
    friend constexpr bool operator==(POINT, POINT) = default;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
    friend constexpr bool operator==(SIZE, SIZE) = default;
};

// Right and bottom are outside the rectangle.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    friend constexpr bool operator==(RECT, RECT) = default;
};

// The description of a bitmap that GetObject fills in.
struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 0;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};

struct PALETTEENTRY {
    BYTE peRed = 0;
    BYTE peGreen = 0;
    BYTE peBlue = 0;
    BYTE peFlags = 0;
};

// Raster operations of BitBlt.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD BLACKNESS = 0x00000042;

// Kinds of GetCurrentObject.
constexpr UINT OBJ_PAL = 5;
constexpr UINT OBJ_FONT = 6;
constexpr UINT OBJ_BITMAP = 7;

// Background modes of text drawing.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Font weights.
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// Indexes of GetSystemMetrics (in Window.h).
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;

} // namespace tesk::win
