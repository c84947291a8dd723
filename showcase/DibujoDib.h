#pragma once
// Drawing packed pictures onto device contexts.
#include <cstdint>

#include "DibEmpaquetado.h"
#include "Vector.h"
#include "platform/Gdi.h"
#include "platform/winapi/RawTypes.h"

namespace tesk::showcase {

// Draws the ancho x alto area of the picture whose top-left is (origenX,
// origenY) at (x, y) of the context, unscaled.
void DibujarDib(win::HDC dc, int32_t x, int32_t y, int32_t ancho, int32_t alto, const DibEmpaquetado* dib,
                int32_t origenX, int32_t origenY);
// Repaints a rectangle of the context from the same rectangle of a
// window-sized picture; black without a picture.
void PintarRect(win::HDC dc, const win::RECT& rect, const DibEmpaquetado* dib);
// Invalidates the rectangle at `posicion` of `tamaño` in the window.
bool InvalidarArea(winapi::HWND ventana, Vector posicion, Vector tamaño, bool borrar);

}  // namespace tesk::showcase
