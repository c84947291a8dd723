#pragma once

// Device contexts, bitmaps, palettes and block copies.
//
// Pixels are 32-bit RGB in every bitmap; AND and XOR copies work bitwise on
// those values, so a sprite drawn through a black-and-white mask (AND the
// mask, then XOR the image) composes exactly. Palettes are tokens: selecting
// and realizing one always succeeds, and every context has one selected.
//
// A context draws into the bitmap selected in it (memory contexts), into a
// window's retained surface (GetDC of a window: what is drawn shows at once),
// or nowhere (the screen context of GetDC(0), which serves only to create
// compatible contexts and bitmaps).
//
// Null handles make a call fail with its failure result; a handle that names
// nothing alive, or an object of another kind, ends the program (Fatal.h).

#include "platform/WinTypes.h"

#include <cstddef>

namespace tesk::win {

// A new memory context holding a 1 x 1 stock bitmap, the stock palette and the
// stock font. `dc` may be 0 (compatible with the screen).
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

// A new bitmap of the given size, black; 0 for a size below 1 or too large.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

// Selects a bitmap, palette or font into `dc` and gives back the one it
// replaced, or 0 on failure (a bitmap selected in another context, a window
// context asked to take a bitmap).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);
HFONT SelectObject(HDC dc, HFONT font);

// Deletes a bitmap, palette or font. Fails for one still selected in a
// context; the stock objects are never deleted (the call succeeds).
BOOL DeleteObject(HGDIOBJ object);

// The object of kind OBJ_BITMAP, OBJ_PAL or OBJ_FONT selected in `dc`.
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);

// Fills a BITMAP for a bitmap (returns the bytes written), or gives the number
// of entries of a palette (`size` 2 and a WORD). 0 on failure.
int GetObject(HGDIOBJ object, int size, void* out);

HPALETTE CreatePalette(const PALETTEENTRY* entries, int count);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* out);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC dc);

// Copies `width` x `height` pixels from `src` at (sx, sy) to `dst` at (x, y)
// with SRCCOPY, SRCAND, SRCINVERT or BLACKNESS (which needs no source). Only
// the pixels whose source and destination both lie inside their bitmaps are
// touched; the rest of the destination stays as it was. TRUE unless a context
// is 0 or the operation unknown.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop);

// The colour at (x, y); CLR_INVALID outside the bitmap.
COLORREF GetPixel(HDC dc, int x, int y);

// GetDC(0): the screen context. GetDC(window): a context that draws into the
// window's retained surface. Release each with ReleaseDC.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

} // namespace tesk::win

namespace tesk::platform {

// How many drawing objects are alive (the stock ones included): for tests
// that check that an owner gave back everything it took.
std::size_t LiveDrawingObjects();

} // namespace tesk::platform
