/*
 * Window procedure for the three-frame push button. The shared strip-button handling answers
 * first, and only painting is left here. The frame to paint is chosen from the hover and press
 * state.
 */
#include "ControlComando.h"

#include "BotonTira.h"
#include "ProcedimientoControl.h"

namespace tesk::showcase {

namespace {

constexpr int32_t kCuadrosComando = 3;

struct EstadoComando : BloqueControl {
    BotonTira Boton;
};

// Frames: 0 normal, 1 hover (also pressed with the pointer elsewhere), 2 pressed.
int32_t Vista(const PunteroControl& p) { return (p.Encima ? 1 : 0) + (p.Pulsado ? 1 : 0); }

LRESULT Atender(HWND ventana, EstadoComando& e, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    BotonTira& b = e.Boton;
    if (const auto respuesta = AtenderBotonTira(ventana, b, kCuadrosComando, mensaje, lParam)) return *respuesta;
    if (mensaje != winapi::WM_PAINT) return RespuestaPorDefecto(ventana, mensaje, wParam, lParam);
    // The view adds hover and press: both together give 2, and pressed with the pointer elsewhere
    // gives 1. CuadroMostrado turns that view into the frame drawn, taking Enabled into account.
    PintarCuadro(ventana, b.Tira, CuadroMostrado(b.Tira, b.Puntero.Enabled, Vista(b.Puntero)));
    return 0;
}

}  // namespace

LRESULT ComandoWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    return ProcedimientoControl<EstadoComando>(ventana, mensaje, wParam, lParam, Atender);
}

}  // namespace tesk::showcase
