/*
 * Message handling shared by the strip buttons. It answers the getters and setters for Enabled,
 * the strip and the disabled frame, and runs the hover poll. Everything else goes to the pointer
 * handling, which treats the button as active only while it is enabled and holds a strip.
 */
#include "BotonTira.h"

#include "platform/winapi/RawWindows.h"

namespace tesk::showcase {

namespace {

LRESULT FijarTira(HWND ventana, BotonTira& b, int32_t cuadros, const DibEmpaquetado* tira)
{
    b.Tira.Tira = tira;
    // Without a strip the control ignores the pointer, so a press under way
    // must not keep the capture.
    if (tira == nullptr) TerminarPulsacion(b.Puntero);
    AjustarATira(ventana, b.Tira, cuadros);
    // Returns 1 whether or not a strip was given.
    return 1;
}

}  // namespace

bool Activo(const BotonTira& b) { return b.Puntero.Enabled && b.Tira.Tira != nullptr; }

std::optional<LRESULT> AtenderBotonTira(HWND ventana, BotonTira& b, int32_t cuadros, UINT mensaje, LPARAM lParam)
{
    switch (mensaje) {
    case kLeerEnabled: return b.Puntero.Enabled ? 1 : 0;
    case kFijarEnabled: return FijarEnabled(ventana, b.Puntero, lParam != 0, true);
    case kLeerTira: return reinterpret_cast<LRESULT>(b.Tira.Tira);
    case kFijarTira: return FijarTira(ventana, b, cuadros, TiraDeMensaje(lParam));
    case kLeerCuadroInhabilitado: return b.Tira.CuadroInhabilitado ? 1 : 0;
    case kFijarCuadroInhabilitado:
        b.Tira.CuadroInhabilitado = lParam != 0;
        AjustarATira(ventana, b.Tira, cuadros);
        return 1;
    case winapi::WM_TIMER:
        // The poll runs only while enabled and not pressed, but the timer message is consumed
        // either way.
        if (b.Puntero.Enabled && !b.Puntero.Pulsado) VigilarPuntero(ventana, b.Puntero);
        return 0;
    default:
        // Whatever AtenderPuntero does not handle comes back as nullopt, for the caller to answer.
        return AtenderPuntero(ventana, b.Puntero, Activo(b), mensaje, lParam,
                              [ventana](LPARAM punto) { return PuntoSobre(ventana, punto); });
    }
}

}  // namespace tesk::showcase
