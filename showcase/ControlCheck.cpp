#include "ControlCheck.h"

#include "BotonTira.h"
#include "ProcedimientoControl.h"

namespace tesk::showcase {

namespace {

constexpr int32_t kCuadrosCheck = 4;

struct EstadoCheck : BloqueControl {
    BotonTira Boton;
    bool Estado = false;
    bool MarcadoFijo = false;
};

// Frames: 0 unchecked, 1 unchecked with hover, 2 checked, 3 checked with
// hover. While pressed over the box it shows the state a release would give,
// without hover.
int32_t Vista(const EstadoCheck& e)
{
    const PunteroControl& p = e.Boton.Puntero;
    const bool marcado = e.Estado != (p.Pulsado && p.Encima);
    const bool resaltado = p.Encima && !p.Pulsado;
    return (marcado ? 2 : 0) + (resaltado ? 1 : 0);
}

LRESULT FijarEstado(HWND ventana, EstadoCheck& e, bool estado)
{
    if (e.Estado == estado) return 1;
    e.Estado = estado;
    e.Boton.Puntero.Encima = false;
    TerminarPulsacion(e.Boton.Puntero);
    Invalidar(ventana);
    if (!estado && e.MarcadoFijo && e.Boton.Puntero.Enabled) Notificar(ventana, kDesmarcadoPorMensaje);
    return 1;
}

void SoltarCheck(HWND ventana, EstadoCheck& e)
{
    const bool encima = Soltar(ventana, e.Boton.Puntero);
    const bool clic = encima && !(e.Estado && e.MarcadoFijo);
    if (clic) e.Estado = !e.Estado;
    NotificarSoltado(ventana, clic);
}

LRESULT Atender(HWND ventana, EstadoCheck& e, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    BotonTira& b = e.Boton;
    // The hover poll starts again at every move over the box.
    if (mensaje == winapi::WM_MOUSEMOVE && Activo(b) && !b.Puntero.Pulsado && b.Puntero.Encima)
        winapi::SetTimer(ventana, kTimerSobre, kPeriodoSobre, nullptr);
    // A release toggles the box, unless it is held checked.
    if (mensaje == winapi::WM_LBUTTONUP) {
        if (Activo(b) && b.Puntero.Pulsado) SoltarCheck(ventana, e);
        return 0;
    }
    if (const auto respuesta = AtenderBotonTira(ventana, b, kCuadrosCheck, mensaje, lParam)) return *respuesta;
    switch (mensaje) {
    case kLeerEstado: return e.Estado ? 1 : 0;
    case kFijarEstado: return FijarEstado(ventana, e, lParam != 0);
    case kLeerMarcadoFijo: return e.MarcadoFijo ? 1 : 0;
    case kFijarMarcadoFijo:
        e.MarcadoFijo = lParam != 0;
        return 1;
    case winapi::WM_PAINT:
        PintarCuadro(ventana, b.Tira, CuadroMostrado(b.Tira, b.Puntero.Enabled, Vista(e)));
        return 0;
    default:
        return RespuestaPorDefecto(ventana, mensaje, wParam, lParam);
    }
}

}  // namespace

LRESULT CheckWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    return ProcedimientoControl<EstadoCheck>(ventana, mensaje, wParam, lParam, Atender);
}

}  // namespace tesk::showcase
