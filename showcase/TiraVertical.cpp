/*
 * Sizes a control window to one frame of a vertical strip and paints its invalid area from a
 * chosen frame, counting the optional disabled frame at index 0.
 */
#include "TiraVertical.h"

#include "DibujoDib.h"
#include "platform/winapi/RawWindows.h"

namespace tesk::showcase {

void AjustarATira(HWND ventana, TiraVertical& t, int32_t cuadros)
{
    if (t.Tira == nullptr) return;
    t.AnchoCuadro = t.Tira->Ancho();
    // For example, a strip 120 tall with 3 frames plus a disabled one gives frames 120/4 = 30
    // tall.
    t.AltoCuadro = t.Tira->Alto() / (cuadros + (t.CuadroInhabilitado ? 1 : 0));
    AjustarTamañoVentana(ventana, t.AnchoCuadro, t.AltoCuadro);
    Invalidar(ventana);
}

int32_t CuadroMostrado(const TiraVertical& t, bool enabled, int32_t vista)
{
    // With a disabled frame, every enabled look moves down one frame.
    return enabled ? vista + (t.CuadroInhabilitado ? 1 : 0) : 0;
}

void PintarCuadro(HWND ventana, const TiraVertical& t, int32_t cuadro)
{
    winapi::PAINTSTRUCT ps;
    const win::HDC dc = winapi::BeginPaint(ventana, &ps);
    const win::RECT& r = ps.rcPaint;
    if (t.Tira == nullptr)
        PintarRect(dc, r, nullptr);
    else
        DibujarDib(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, t.Tira, r.left,
                   cuadro * t.AltoCuadro + r.top);
    winapi::EndPaint(ventana, &ps);
}

}  // namespace tesk::showcase
