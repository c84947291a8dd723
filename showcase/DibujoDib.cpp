/*
 * Draws packed pictures onto device contexts through DrawDib, which is opened and closed on every
 * draw. Its callers include the controls' paint handlers. PintarRect fills black when no picture
 * is given, and InvalidarArea turns a position and size into a rectangle to invalidate.
 */
#include "DibujoDib.h"

#include "platform/winapi/DrawDib.h"
#include "platform/winapi/RawWindows.h"

namespace tesk::showcase {

namespace {

// DrawDib is opened and closed around every draw.
void Dibujar(win::HDC dc, int32_t x, int32_t y, int32_t ancho, int32_t alto, const DibEmpaquetado& dib,
             int32_t origenX, int32_t origenY, bool fondo)
{
    // No DrawDib handle is kept between draws.
    const winapi::HDRAWDIB dd = winapi::DrawDibOpen();
    // DibujarDib realizes the palette as a background one and PintarRect as a foreground one.
    winapi::DrawDibRealize(dd, dc, fondo ? win::TRUE : win::FALSE);
    // Source and destination sizes are equal, so nothing is scaled.
    winapi::DrawDibDraw(dd, dc, x, y, ancho, alto, &dib.Info, dib.Pixeles.data(), origenX, origenY, ancho, alto, 0);
    winapi::DrawDibClose(dd);
}

}  // namespace

void DibujarDib(win::HDC dc, int32_t x, int32_t y, int32_t ancho, int32_t alto, const DibEmpaquetado* dib,
                int32_t origenX, int32_t origenY)
{
    // A zero width or height, or no picture, draws nothing.
    if (ancho == 0 || alto == 0 || dib == nullptr) return;
    Dibujar(dc, x, y, ancho, alto, *dib, origenX, origenY, true);
}

void PintarRect(win::HDC dc, const win::RECT& rect, const DibEmpaquetado* dib)
{
    const int32_t ancho = rect.right - rect.left;
    const int32_t alto = rect.bottom - rect.top;
    if (dib == nullptr) {
        // BLACKNESS ignores the source, so no source context is given.
        win::BitBlt(dc, rect.left, rect.top, ancho, alto, win::HDC(), 0, 0, win::BLACKNESS);
        return;
    }
    // The rectangle's own coordinates are read in the picture.
    Dibujar(dc, rect.left, rect.top, ancho, alto, *dib, rect.left, rect.top, false);
}

bool InvalidarArea(winapi::HWND ventana, Vector posicion, Vector tamaño, bool borrar)
{
    // For example, position (5, 5) and size (10, 4) give {5, 5, 15, 9}.
    const win::RECT r{posicion.X, posicion.Y, posicion.X + tamaño.X, posicion.Y + tamaño.Y};
    return winapi::InvalidateRect(ventana, &r, borrar ? win::TRUE : win::FALSE) != win::FALSE;
}

}  // namespace tesk::showcase
