#pragma once

// Fonts and text on device contexts.
//
// A font is asked for by face name; a face registered with AddFontResource
// (FontRegistry.h) is found by its name or by the name the game's designs use
// for it. The cell height (ascent plus descent) of a font made with a
// positive height is that height; a negative height gives the character
// height, as a point size converts to it: pixels = points * 96 / 72.
//
// Text is drawn with its cell's top-left at the given point, in the
// context's text colour, over a box of its background colour unless the
// background mode is TRANSPARENT. Text is UTF-8; counts are in bytes.

#include "platform/WinTypes.h"

#include <string>

namespace tesk::win {

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily, const char* face);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);

// The next TextOut spreads `extra` pixels over the `breaks` blanks of its
// text, the first ones getting one more when it does not divide evenly.
// `extra` 0 switches it off.
BOOL SetTextJustification(HDC dc, int extra, int breaks);

BOOL TextOut(HDC dc, int x, int y, const char* text, int count);
BOOL GetTextExtentPoint32(HDC dc, const char* text, int count, SIZE* size);

} // namespace tesk::win

namespace tesk::platform {

// The character height in pixels of a font of `points` points.
int PointsToPixels(double points);

// A font by face name and point size (fractional sizes allowed), as a form's
// designer gives it.
win::HFONT CreatePointFont(const std::string& face, double points, bool bold);

} // namespace tesk::platform
