/*
 * Runs a slider whose thumb, drawn by a sprite, moves along a slot from PuntoInicio to PuntoInicio
 * + Ranura over a background picture. DisponerSlide makes the window cover the slot plus one thumb
 * and sizes the surface to match. RedibujarSlide copies the window's part of the background into
 * that surface and draws the thumb where Value puts it. A drag projects the pointer onto the slot
 * and rounds the result to SmallChange, while a timer polls whether the pointer is still over the
 * thumb. Listo needs a background, a strip and a non-zero slot, and pointer input is ignored
 * without it.
 */
#include "ControlSlide.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "ControlDib.h"
#include "DibujoDib.h"
#include "ProcedimientoControl.h"
#include "ProyectorDib.h"
#include "Rango.h"

namespace tesk::showcase {

using namespace slide;

namespace {

// Side in pixels of the window while the control is not ready.
constexpr int32_t kLadoSinListo = 50;

struct EstadoSlide : BloqueControl {
    bool Listo = false;
    Rango Valores;
    bool Encima = false;  // the pointer is over the thumb and the hover poll runs
    const DibEmpaquetado* ImagenFondo = nullptr;
    const DibEmpaquetado* Tira = nullptr;
    Vector TamañoVentana;
    // Window top-left in the same coordinates as PuntoInicio; it is also where the window's part
    // of the background is read.
    Vector PosicionVentana;
    Vector PuntoInicio;
    Vector Ranura;  // the slot's end minus its start
    // Slot start in window coordinates.
    Vector InicioEnVentana;
    bool Enabled = true;
    int32_t Cuadro = 0;
    Vector PosicionPulgar;
    Vector MedioPulgar;
    bool Arrastrando = false;
    // Squared slot length, the divisor of the projection in ValorEn.
    float LargoRanura2 = 0;
    ProyectorDib Sprite;
    ControlDib Superficie;
    // The thumb centre minus the pointer, taken relative to the slot start, so a drag never makes
    // the thumb jump to the pointer.
    Vector DesplazamientoArrastre;
};

Vector PuntoDeMensaje(LPARAM l) { return {winapi::GET_X_LPARAM(l), winapi::GET_Y_LPARAM(l)}; }

LPARAM MensajeDePunto(Vector p) { return winapi::MAKELPARAM(p.X, p.Y); }

Vector CursorEnVentana(HWND ventana)
{
    win::POINT p;
    winapi::GetCursorPos(&p);
    winapi::ScreenToClient(ventana, &p);
    return {p.x, p.y};
}

// Both edges are inclusive, so the hit area is one pixel wider and taller than the frame.
bool SobrePulgar(const EstadoSlide& e, Vector p)
{
    const Vector cuadro = e.Sprite.TamañoCuadro();
    return p.X >= e.PosicionPulgar.X && p.X <= e.PosicionPulgar.X + cuadro.X && p.Y >= e.PosicionPulgar.Y &&
           p.Y <= e.PosicionPulgar.Y + cuadro.Y;
}

// Where the thumb's centre lies for a value, from the slot's start.
Vector DesplazamientoDeValor(const EstadoSlide& e, int32_t valor)
{
    const Rango& r = e.Valores;
    if (r.Max == r.Min) return DividirVector(e.Ranura, 2.0);
    return MultiplicarVector(double(int64_t{valor} - r.Min) / double(int64_t{r.Max} - r.Min), e.Ranura);
}

void ColocarPulgar(EstadoSlide& e)
{
    // The thumb's top-left is the slot start plus the offset, minus half the thumb.
    e.PosicionPulgar = RestarVectorNuevo(SumarVectorNuevo(e.InicioEnVentana, DesplazamientoDeValor(e, e.Valores.Value)),
                                         e.MedioPulgar);
}

void RecalcularRanura(EstadoSlide& e)
{
    e.LargoRanura2 = float(e.Ranura.X) * float(e.Ranura.X) + float(e.Ranura.Y) * float(e.Ranura.Y);
}

void RedibujarSlide(HWND ventana, EstadoSlide& e)
{
    if (e.Listo) {
        CopiarDib(*e.Superficie.Dib(), 0, 0, e.TamañoVentana.X, e.TamañoVentana.Y, *e.ImagenFondo,
                  e.PosicionVentana.X, e.PosicionVentana.Y, kCopiaDirecta);
        ColocarPulgar(e);
        // The surface was just recomposed: what the sprite saved is stale.
        e.Sprite.DescartarFondo();
        e.Sprite.DibujarTransparente(e.Cuadro, e.PosicionPulgar.X, e.PosicionPulgar.Y, false, false, true);
    }
    Invalidar(ventana);
}

// A drag or a hover cannot outlive readiness: the pointer is ignored while
// not ready, so the capture and the hover poll are given back.
void SoltarPuntero(HWND ventana, EstadoSlide& e)
{
    if (e.Arrastrando) {
        e.Arrastrando = false;
        winapi::ReleaseCapture();
    }
    if (e.Encima) winapi::KillTimer(ventana, kTimerSobre);
    e.Encima = false;
}

void MoverVentana(HWND ventana, Vector posicion, Vector tamaño)
{
    winapi::SetWindowPos(ventana, HWND(), posicion.X, posicion.Y, tamaño.X, tamaño.Y,
                         winapi::SWP_NOZORDER | winapi::SWP_NOOWNERZORDER);
}

// Sizes the window to the slot plus one thumb; false when the surface
// cannot take that size.
bool Disponer(HWND ventana, EstadoSlide& e)
{
    const Vector cuadro = e.Sprite.TamañoCuadro();
    e.MedioPulgar = DividirVector(cuadro, 2.0);
    const Vector posicion{e.PuntoInicio.X + std::min(e.Ranura.X, 0) - e.MedioPulgar.X,
                          e.PuntoInicio.Y + std::min(e.Ranura.Y, 0) - e.MedioPulgar.Y};
    const Vector tamaño{cuadro.X + std::abs(e.Ranura.X), cuadro.Y + std::abs(e.Ranura.Y)};
    // The surface is resized first, so a failure changes no other state.
    if (!e.Superficie.AjustarTamañoDib(tamaño.X, tamaño.Y, false)) return false;
    e.PosicionVentana = posicion;
    e.TamañoVentana = tamaño;
    e.Sprite.DestinoDib(e.Superficie.Dib());
    // The surface takes the background's palette.
    CopiarPaleta(*e.ImagenFondo, *e.Superficie.Dib());
    e.InicioEnVentana = RestarVectorNuevo(e.PuntoInicio, e.PosicionVentana);
    MoverVentana(ventana, e.PosicionVentana, e.TamañoVentana);
    return true;
}

void DisponerSlide(HWND ventana, EstadoSlide& e)
{
    const bool completo = e.ImagenFondo != nullptr && e.Tira != nullptr && VectoresDistintos(e.Ranura, {0, 0});
    e.Listo = completo && Disponer(ventana, e);
    if (e.Listo) {
        RedibujarSlide(ventana, e);
        return;
    }
    // Not ready, the window shrinks to a square at the slot start and lets go of any drag or
    // hover.
    MoverVentana(ventana, e.PuntoInicio, {kLadoSinListo, kLadoSinListo});
    SoltarPuntero(ventana, e);
    Invalidar(ventana);
}

LRESULT FijarEnabled(HWND ventana, EstadoSlide& e, bool enabled)
{
    if (e.Enabled == enabled) return 1;
    e.Enabled = enabled;
    if (!enabled) {
        SoltarPuntero(ventana, e);
        Invalidar(ventana);
    }
    return 1;
}

LRESULT FijarImagenFondo(HWND ventana, EstadoSlide& e, const DibEmpaquetado* fondo)
{
    // Clearing the background answers 0 and leaves the window where it is.
    if (fondo == nullptr) {
        e.ImagenFondo = nullptr;
        e.Listo = false;
        SoltarPuntero(ventana, e);
        Invalidar(ventana);
        return 0;
    }
    e.ImagenFondo = fondo;
    DisponerSlide(ventana, e);
    return 1;
}

// Only the thumb is redrawn through the sprite; the surface is not recomposed.
LRESULT FijarCuadro(EstadoSlide& e, int32_t cuadro)
{
    e.Cuadro = cuadro;
    if (e.Listo) {
        e.Sprite.BorrarDib(true, false);
        e.Sprite.DibujarTransparente(cuadro, e.PosicionPulgar.X, e.PosicionPulgar.Y, true, false, true);
    }
    return 1;
}

// Rows or columns of the thumb strip; a count below 1 is refused.
LRESULT FijarRejilla(HWND ventana, EstadoSlide& e, bool filas, int32_t n)
{
    if (!(filas ? e.Sprite.FijarFilas(n) : e.Sprite.FijarColumnas(n))) return 0;
    // The frame goes back to 0, since the old index may not exist in the new grid.
    e.Cuadro = 0;
    DisponerSlide(ventana, e);
    return 1;
}

LRESULT FijarRanura(HWND ventana, EstadoSlide& e, Vector inicio, Vector fin)
{
    e.PuntoInicio = inicio;
    e.Ranura = RestarVectorNuevo(fin, inicio);
    RecalcularRanura(e);
    DisponerSlide(ventana, e);
    return 1;
}

// Changes the range, then shows the thumb where the value puts it.
template <class Cambio>
LRESULT CambiarValores(HWND ventana, EstadoSlide& e, Cambio cambio)
{
    cambio(e.Valores);
    RedibujarSlide(ventana, e);
    return 1;
}

void Apretar(HWND ventana, EstadoSlide& e)
{
    const Vector p = CursorEnVentana(ventana);
    if (!SobrePulgar(e, p)) return;
    e.Arrastrando = true;
    // Stores the thumb centre minus the pointer minus the slot start, so pointer +
    // DesplazamientoArrastre is the centre relative to the slot start.
    e.DesplazamientoArrastre = RestarVectorNuevo(
        RestarVectorNuevo(SumarVectorNuevo(e.PosicionPulgar, e.MedioPulgar), p), e.InicioEnVentana);
    winapi::SetCapture(ventana);
    // The hover poll stops while dragging; Soltar decides afterward whether it restarts.
    winapi::KillTimer(ventana, kTimerSobre);
    Notificar(ventana, kPulsado);
}

// The value under a thumb centre `q` (from the slot's start): the nearest
// step along the slot, its ends beyond them.
int32_t ValorEn(const EstadoSlide& e, Vector q)
{
    const Rango& r = e.Valores;
    // The fraction of the slot covered by q's projection. With Ranura (200, 0) and q (50, 0), it
    // is 10000 / 40000 = 0.25.
    const double razon = double(ProductoEscalar(q, e.Ranura)) / double(e.LargoRanura2);
    if (razon > 1) return r.Max;
    if (razon < 0) return r.Min;
    // Steps are multiples of SmallChange counted from zero, not from Min. With Min 0, Max 100 and
    // SmallChange 10, a fraction of 0.25 gives 2.5, which rounds to 3, giving a value of 30.
    const double pasos = (razon * (double(r.Max) - r.Min) + r.Min) / r.SmallChange;
    // Rounded to the nearest step on both sides of zero.
    return Limitar(r, static_cast<int64_t>(std::floor(pasos + 0.5)) * r.SmallChange);
}

void Arrastrar(HWND ventana, EstadoSlide& e, Vector p)
{
    const int32_t valor = ValorEn(e, SumarVectorNuevo(p, e.DesplazamientoArrastre));
    // An unchanged value sends no kClic.
    if (valor == e.Valores.Value) return;
    e.Valores.Value = valor;
    // Shown at its new place when the parent answers with its frame.
    ColocarPulgar(e);
    Notificar(ventana, kClic);
}

void Mover(HWND ventana, EstadoSlide& e, Vector p)
{
    if (e.Arrastrando) {
        Arrastrar(ventana, e, p);
    } else if (!e.Encima && SobrePulgar(e, p)) {
        e.Encima = true;
        winapi::SetTimer(ventana, kTimerSobre, kPeriodoSobre, nullptr);
        Notificar(ventana, kEntro);
    }
}

void Soltar(HWND ventana, EstadoSlide& e)
{
    // Cleared before ReleaseCapture, so the capture-change message sees no drag.
    e.Arrastrando = false;
    e.Encima = SobrePulgar(e, CursorEnVentana(ventana));
    if (e.Encima) winapi::SetTimer(ventana, kTimerSobre, kPeriodoSobre, nullptr);
    winapi::ReleaseCapture();
    // A release off the thumb also reports leaving it.
    if (e.Encima)
        Notificar(ventana, kSoltado);
    else
        NotificarEnOrden(ventana, {kSoltado, kSalio});
}

void Vigilar(HWND ventana, EstadoSlide& e)
{
    // The poll stops once the pointer leaves the window or the thumb.
    if (PunteroSobre(ventana) && SobrePulgar(e, CursorEnVentana(ventana))) return;
    e.Encima = false;
    winapi::KillTimer(ventana, kTimerSobre);
    Notificar(ventana, kSalio);
}

void Pintar(HWND ventana, const EstadoSlide& e)
{
    winapi::PAINTSTRUCT ps;
    const win::HDC dc = winapi::BeginPaint(ventana, &ps);
    PintarRect(dc, ps.rcPaint, e.Listo ? e.Superficie.Dib() : nullptr);
    winapi::EndPaint(ventana, &ps);
}

// Each of these messages answers 0 even when ignored. Timer ticks are gated by Enabled and not by
// Listo; SoltarPuntero kills the poll whenever readiness is lost.
std::optional<LRESULT> AtenderPunteroSlide(HWND ventana, EstadoSlide& e, UINT mensaje, LPARAM lParam)
{
    const bool activo = e.Enabled && e.Listo;
    switch (mensaje) {
    case winapi::WM_LBUTTONDOWN:
        if (activo) Apretar(ventana, e);
        return 0;
    case winapi::WM_MOUSEMOVE:
        if (activo) Mover(ventana, e, PuntoDeMensaje(lParam));
        return 0;
    case winapi::WM_LBUTTONUP:
        if (activo && e.Arrastrando) Soltar(ventana, e);
        return 0;
    case winapi::WM_TIMER:
        if (e.Enabled && !e.Arrastrando) Vigilar(ventana, e);
        return 0;
    case winapi::WM_CAPTURECHANGED:
        CapturaCambiada(ventana, activo && e.Arrastrando, lParam);
        return 0;
    default:
        return std::nullopt;
    }
}

LRESULT Atender(HWND ventana, EstadoSlide& e, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    if (const auto respuesta = AtenderPunteroSlide(ventana, e, mensaje, lParam)) return *respuesta;
    // Numeric setters take only the low 32 bits of lParam.
    const auto valor = static_cast<int32_t>(lParam);
    switch (mensaje) {
    case winapi::WM_CREATE:
        // The sprite draws for this window from creation on.
        e.Sprite.FijarHwndDestino(ventana);
        return 0;
    case kLeerEnabled: return e.Enabled ? 1 : 0;
    case kFijarEnabled: return FijarEnabled(ventana, e, lParam != 0);
    case kLeerTira: return reinterpret_cast<LRESULT>(e.Tira);
    case kFijarTira:
        e.Tira = TiraDeMensaje(lParam);
        e.Sprite.CargarTiraDib(e.Tira, true);
        DisponerSlide(ventana, e);
        return 1;
    case kLeerImagenFondo: return reinterpret_cast<LRESULT>(e.ImagenFondo);
    case kFijarImagenFondo: return FijarImagenFondo(ventana, e, TiraDeMensaje(lParam));
    case kLeerCuadro: return e.Cuadro;
    case kFijarCuadro: return FijarCuadro(e, valor);
    case kLeerFilas: return e.Sprite.LeerFilas();
    case kFijarFilas: return FijarRejilla(ventana, e, true, valor);
    case kLeerColumnas: return e.Sprite.LeerColumnas();
    case kFijarColumnas: return FijarRejilla(ventana, e, false, valor);
    case kLeerMax: return e.Valores.Max;
    case kFijarMax: return CambiarValores(ventana, e, [valor](Rango& r) { FijarMax(r, valor); });
    case kLeerMin: return e.Valores.Min;
    case kFijarMin: return CambiarValores(ventana, e, [valor](Rango& r) { FijarMin(r, valor); });
    case kLeerValue: return e.Valores.Value;
    case kFijarValue:
        // While a drag runs, the drag owns the value and outside sets are dropped.
        if (e.Arrastrando) return 1;
        return CambiarValores(ventana, e, [valor](Rango& r) { FijarValue(r, valor); });
    case kLeerSmallChange: return e.Valores.SmallChange;
    case kFijarSmallChange:
        // Not redrawn; the new step applies at the next drag.
        FijarSmallChange(e.Valores, valor);
        return 1;
    case kLeerPuntoInicio: return MensajeDePunto(e.PuntoInicio);
    case kFijarPuntoInicio:
        // The slot's end stays where it is.
        return FijarRanura(ventana, e, PuntoDeMensaje(lParam), SumarVectorNuevo(e.PuntoInicio, e.Ranura));
    case kLeerPuntoFin: return MensajeDePunto(SumarVectorNuevo(e.PuntoInicio, e.Ranura));
    case kFijarPuntoFin: return FijarRanura(ventana, e, e.PuntoInicio, PuntoDeMensaje(lParam));
    case winapi::WM_QUERYNEWPALETTE:
        // A ready control repaints when it may realize its palette.
        if (e.Listo) Invalidar(ventana);
        return 0;
    case winapi::WM_PAINT:
        Pintar(ventana, e);
        return 0;
    default:
        return RespuestaPorDefecto(ventana, mensaje, wParam, lParam);
    }
}

}  // namespace

LRESULT SlideWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    return ProcedimientoControl<EstadoSlide>(ventana, mensaje, wParam, lParam, Atender);
}

}  // namespace tesk::showcase
