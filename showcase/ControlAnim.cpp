/*
 * Window procedure for the animated picture. EstadoAnim holds the strip, the projector that draws
 * it, the optional background and the pointer state. Every change to the strip, mask mode,
 * background or grid goes through ActualizarAnim, which decides whether the picture is ready and,
 * either way, stops the animation and repaints. While the picture is ready and animating, each
 * frame tick asks the parent for the next frame, which arrives as a Cuadro setting. Painting
 * copies the background and draws the frame through its mask, or draws the frame directly.
 */
#include "ControlAnim.h"

#include <optional>

#include "DibujoDib.h"
#include "ProcedimientoControl.h"
#include "ProyectorDib.h"
#include "PunteroControl.h"

namespace tesk::showcase {

using namespace anim;

namespace {

// Default frame period, in the milliseconds SetTimer takes; kFijarPeriodo changes it.
constexpr int32_t kPeriodo = 75;

struct EstadoAnim : BloqueControl {
    int32_t Dato = 0;
    PunteroControl Puntero{.ApretarEsEncima = false};
    int32_t Periodo = kPeriodo;
    bool Animando = false;
    int32_t Cuadro = 0;
    bool ConMascara = false;
    const DibEmpaquetado* Tira = nullptr;
    win::HDC FondoDC;
    // The last background given had no bitmap.
    bool FondoFallido = false;
    bool Listo = false;
    Vector TamañoFondo;
    ProyectorDib Sprite;
};

void Animar(HWND ventana, EstadoAnim& e, bool animando)
{
    e.Animando = animando;
    if (animando)
        winapi::SetTimer(ventana, kTimerCuadros, static_cast<UINT>(e.Periodo), nullptr);
    else
        winapi::KillTimer(ventana, kTimerCuadros);
}

// Ready or not, it stops the animation until it is asked for again.
void Disponer(HWND ventana, EstadoAnim& e, bool listo)
{
    const Vector cuadro = e.Sprite.TamañoCuadro();
    e.Listo = listo;
    if (e.Listo)
        AjustarTamañoVentana(ventana, cuadro.X, cuadro.Y);
    else
        TerminarPulsacion(e.Puntero);
    // The hover poll stops with the hover it watches.
    winapi::KillTimer(ventana, kTimerSobre);
    e.Puntero.Encima = false;
    Animar(ventana, e, false);
    Invalidar(ventana);
}

// Any change of strip, background, mask mode or frame grid comes here. A
// background given without a bitmap leaves the picture not ready, even one
// drawn without its mask.
void ActualizarAnim(HWND ventana, EstadoAnim& e)
{
    // The background counts only when its bitmap matches the frame size exactly, and it is needed
    // only in masked mode.
    const bool conFondo = e.FondoDC && VectoresIguales(e.TamañoFondo, e.Sprite.TamañoCuadro());
    Disponer(ventana, e, e.Tira != nullptr && !e.FondoFallido && (!e.ConMascara || conFondo));
}

// The size of the bitmap selected in a device context, or nothing.
std::optional<Vector> TamañoDeFondo(win::HDC dc)
{
    if (!dc) return std::nullopt;
    const win::HGDIOBJ bitmap = win::GetCurrentObject(dc, win::OBJ_BITMAP);
    win::BITMAP datos;
    if (!bitmap || win::GetObject(bitmap, sizeof datos, &datos) == 0) return std::nullopt;
    return Vector{datos.bmWidth, datos.bmHeight};
}

LRESULT FijarFondoDC(HWND ventana, EstadoAnim& e, win::HDC dc)
{
    const std::optional<Vector> tamaño = TamañoDeFondo(dc);
    // On failure the stored context is cleared, and FondoFallido keeps the picture not ready until
    // a valid background arrives.
    e.FondoDC = tamaño ? dc : win::HDC();
    e.TamañoFondo = tamaño.value_or(Vector{});
    e.FondoFallido = !tamaño;
    ActualizarAnim(ventana, e);
    return tamaño ? 1 : 0;
}

LRESULT FijarRejilla(HWND ventana, EstadoAnim& e, bool filas, int32_t n)
{
    // A refused grid value returns 0 and leaves readiness as it was.
    if (!(filas ? e.Sprite.FijarFilas(n) : e.Sprite.FijarColumnas(n))) return 0;
    ActualizarAnim(ventana, e);
    return 1;
}

// Masked: the background first, then the frame through its mask.
void Pintar(HWND ventana, EstadoAnim& e)
{
    winapi::PAINTSTRUCT ps;
    const win::HDC dc = winapi::BeginPaint(ventana, &ps);
    if (!e.Listo) {
        PintarRect(dc, ps.rcPaint, nullptr);
    } else if (e.ConMascara) {
        // The whole background, sized like the frame, goes down before the masked frame.
        win::BitBlt(dc, 0, 0, e.TamañoFondo.X, e.TamañoFondo.Y, e.FondoDC, 0, 0, win::SRCCOPY);
        e.Sprite.DibujarTransparente(e.Cuadro, 0, 0, false, false, false);
    } else {
        e.Sprite.DibujarCuadro(e.Cuadro, 0, 0, false, false, false, kCopiaDirecta);
    }
    winapi::EndPaint(ventana, &ps);
}

// The frame's area, its right and bottom edges included.
bool Dentro(const EstadoAnim& e, LPARAM punto)
{
    const Vector cuadro = e.Sprite.TamañoCuadro();
    const int x = winapi::GET_X_LPARAM(punto);
    const int y = winapi::GET_Y_LPARAM(punto);
    // Inclusive bounds: for a frame 32 wide, x from 0 to 32 counts as inside.
    return x >= 0 && x <= cuadro.X && y >= 0 && y <= cuadro.Y;
}

void Tic(HWND ventana, EstadoAnim& e, WPARAM id)
{
    // Ticks that arrive while the picture is not ready are ignored.
    if (!e.Listo) return;
    if (id == kTimerCuadros && e.Animando)
        Notificar(ventana, kPedirCuadro);
    else if (id == kTimerSobre && e.Puntero.Enabled && !e.Puntero.Pulsado)
        VigilarPuntero(ventana, e.Puntero);
}

LRESULT Atender(HWND ventana, EstadoAnim& e, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    const auto dentro = [&e](LPARAM punto) { return Dentro(e, punto); };
    const bool activo = e.Puntero.Enabled && e.Listo;
    // Pointer messages are handled first. The control follows the pointer only while it is enabled
    // and ready.
    if (const auto respuesta = AtenderPuntero(ventana, e.Puntero, activo, mensaje, lParam, dentro)) return *respuesta;
    // The integer setters take the low 32 bits of lParam.
    const auto valor = static_cast<int32_t>(lParam);
    switch (mensaje) {
    case winapi::WM_TIMER:
        Tic(ventana, e, wParam);
        return 0;
    case winapi::WM_CREATE:
        e.Sprite.FijarHwndDestino(ventana);
        // From creation on, the projector draws into this window's own device context.
        e.Sprite.DestinoDC(winapi::GetDC(ventana));
        return 0;
    case kLeerEnabled: return e.Puntero.Enabled ? 1 : 0;
    case kFijarEnabled:
        // Its frame looks the same either way.
        return FijarEnabled(ventana, e.Puntero, lParam != 0, false);
    case kLeerTira: return reinterpret_cast<LRESULT>(e.Tira);
    case kFijarTira:
        e.Tira = TiraDeMensaje(lParam);
        // Reloaded with the current mask mode, because masked strips carry mask rows.
        e.Sprite.CargarTiraDib(e.Tira, e.ConMascara);
        ActualizarAnim(ventana, e);
        return 1;
    case kLeerFondoDC: return e.FondoDC.value;
    // The handle is rebuilt from the low 32 bits of lParam.
    case kFijarFondoDC: return FijarFondoDC(ventana, e, win::HDC(static_cast<uint32_t>(lParam)));
    case kLeerConMascara: return e.ConMascara ? 1 : 0;
    case kFijarConMascara:
        e.ConMascara = lParam != 0;
        // Without a strip only the flag is stored, and it applies at the next kFijarTira.
        if (e.Tira == nullptr) return 1;
        e.Sprite.CargarTiraDib(e.Tira, e.ConMascara);
        ActualizarAnim(ventana, e);
        return 1;
    case kLeerCuadro: return e.Cuadro;
    case kFijarCuadro:
        e.Cuadro = valor;
        // This is where the parent answers kPedirCuadro. It repaints only when the picture is
        // ready.
        if (e.Listo) Invalidar(ventana);
        return 1;
    case kLeerFilas: return e.Sprite.LeerFilas();
    case kFijarFilas: return FijarRejilla(ventana, e, true, valor);
    case kLeerColumnas: return e.Sprite.LeerColumnas();
    case kFijarColumnas: return FijarRejilla(ventana, e, false, valor);
    case kLeerPeriodo: return e.Periodo;
    // The new period applies the next time the timer starts.
    case kFijarPeriodo: e.Periodo = valor; return 1;
    case kLeerAnimando: return e.Animando ? 1 : 0;
    case kFijarAnimando:
        // Acts only while ready and only on a change. A request made while not ready is dropped,
        // yet still returns 1.
        if (e.Listo && e.Animando != (lParam != 0)) Animar(ventana, e, lParam != 0);
        return 1;
    case kLeerDato: return e.Dato;
    case kFijarDato: e.Dato = valor; return 1;
    case kLeerEncima: return e.Puntero.Encima ? 1 : 0;
    case winapi::WM_PAINT:
        Pintar(ventana, e);
        return 0;
    default:
        return RespuestaPorDefecto(ventana, mensaje, wParam, lParam);
    }
}

}  // namespace

LRESULT AnimWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    return ProcedimientoControl<EstadoAnim>(ventana, mensaje, wParam, lParam, Atender);
}

}  // namespace tesk::showcase
