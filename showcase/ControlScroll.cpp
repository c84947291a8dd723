/*
 * Runs a three-zone spin control as a window procedure over one EstadoScroll per window. Each
 * pointer or timer message is handled by a helper that updates the state and returns the
 * notification codes to send; Atender sends them only after the state is settled. At most one
 * timer runs at a time, and TimerEnUso names it: the hover poll, an arrow's first delay, or its
 * repeat. Setting the strip or a zone height recomputes Listo, and pointer messages are ignored
 * while the control is not ready or disabled. Painting copies, for each zone, the frame that
 * matches its hover and press state.
 */
#include "ControlScroll.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "DibujoDib.h"
#include "ProcedimientoControl.h"
#include "Rango.h"
#include "TiraVertical.h"

namespace tesk::showcase {

using namespace scroll;

namespace {

// Frames per zone band before the optional disabled frame: normal, hover, pressed.
constexpr int32_t kCuadrosZona = 3;
constexpr int32_t kSensibilidad = 5;
// Default periods passed to SetTimer, in milliseconds; each window can change them through
// messages.
constexpr int32_t kRetardoInicial = 400;
constexpr int32_t kPeriodoRepeticion = 150;

// Zone fields hold 1 to 3, with 0 meaning no zone.
struct EstadoScroll : BloqueControl {
    Rango Valores;
    bool Enabled = true;
    int ZonaPulsada = 0;
    int32_t UltimaY = 0;  // screen y of the last drag step
    int ZonaEncima = 0;
    TiraVertical Tira;
    std::array<int32_t, 3> AlturaZona{};
    int32_t Sensibilidad = kSensibilidad;
    // Id of the one running timer, 0 for none; Tic drops ticks from any other id, so a tick queued
    // before a timer was replaced is ignored.
    uintptr_t TimerEnUso = 0;
    bool Fase = false;  // the repeat steps at every second tick
    int32_t RetardoInicial = kRetardoInicial;
    int32_t PeriodoRepeticion = kPeriodoRepeticion;
    // True only when a strip is set and its frame height equals the sum of the three zone heights.
    bool Listo = false;
};

// Sums the heights of the zones above `zona`; with heights {10, 20, 10}, Tope(e, 3) is 10 + 20 =
// 30.
int32_t Tope(const EstadoScroll& e, int zona)
{
    int32_t tope = 0;
    for (int z = 1; z < zona; ++z) tope += e.AlturaZona[size_t(z - 1)];
    return tope;
}

// `zona` must be 1 to 3, since it indexes the array directly.
int32_t Alto(const EstadoScroll& e, int zona) { return e.AlturaZona[size_t(zona - 1)]; }

// A y above the handle, negative ones included, is the up arrow, and anything past the handle is
// the down arrow; with heights {10, 20, 10}, y = 5 gives 1, y = 15 gives 2 and y = 45 gives 3.
int ZonaEn(const EstadoScroll& e, int32_t y)
{
    if (y < Tope(e, 2)) return kFlechaArriba;
    if (y < Tope(e, 3)) return kAsa;
    return kFlechaAbajo;
}

bool EsFlecha(int zona) { return zona == kFlechaArriba || zona == kFlechaAbajo; }

// The step an arrow makes: the up arrow raises the value.
int32_t PasoDe(int zona) { return zona == kFlechaArriba ? 1 : -1; }

// Zone 0 means no zone, so there is nothing to repaint.
void InvalidarZonaScroll(HWND ventana, const EstadoScroll& e, int zona)
{
    if (zona == 0) return;
    const win::RECT r{0, Tope(e, zona), e.Tira.AnchoCuadro, Tope(e, zona) + Alto(e, zona)};
    winapi::InvalidateRect(ventana, &r, win::FALSE);
}

win::POINT Cursor()
{
    win::POINT p;
    winapi::GetCursorPos(&p);
    return p;
}

int32_t CursorY(HWND ventana)
{
    win::POINT p = Cursor();
    winapi::ScreenToClient(ventana, &p);
    return p.y;
}

// TimerEnUso is recorded first so that Tic accepts this timer's ticks.
void IniciarTimer(HWND ventana, EstadoScroll& e, uintptr_t id, int32_t periodo)
{
    e.TimerEnUso = id;
    winapi::SetTimer(ventana, id, static_cast<UINT>(periodo), nullptr);
}

void DetenerTimer(HWND ventana, EstadoScroll& e)
{
    if (e.TimerEnUso != 0) winapi::KillTimer(ventana, e.TimerEnUso);
    e.TimerEnUso = 0;
}

// Ends a press and a hover without notifying: the control is being
// disabled or can no longer follow the pointer.
void AbandonarPuntero(HWND ventana, EstadoScroll& e)
{
    DetenerTimer(ventana, e);
    e.ZonaEncima = 0;
    if (e.ZonaPulsada == 0) return;
    e.ZonaPulsada = 0;
    winapi::ReleaseCapture();
}

// The sum is taken in 64 bits so large heights cannot overflow. When the control becomes unready,
// any press or hover is dropped, because pointer messages will no longer reach the handlers that
// would end them.
void RecalcularListo(HWND ventana, EstadoScroll& e)
{
    e.Listo = e.Tira.Tira != nullptr &&
              e.Tira.AltoCuadro == int64_t{e.AlturaZona[0]} + e.AlturaZona[1] + e.AlturaZona[2];
    if (!e.Listo) AbandonarPuntero(ventana, e);
    Invalidar(ventana);
}

// Returns the frame index within the zone's band. d skips the disabled frame when the strip has
// one, and a disabled control shows frame 0. Otherwise the normal frame is shown, d + 1 under
// hover and d + 2 while pressed. During the repeat, a Fase tick shows the normal frame, so the
// arrow blinks. For example, with a disabled frame and a hovered zone, the result is 2.
int32_t CuadroDeZona(const EstadoScroll& e, int zona)
{
    if (!e.Enabled) return 0;
    const int32_t d = e.Tira.CuadroInhabilitado ? 1 : 0;
    if (zona != e.ZonaEncima) return d;
    if (e.ZonaPulsada == 0) return d + 1;
    const bool repitiendo = e.TimerEnUso == kTimerRepeticion;
    return repitiendo && e.Fase ? d : d + 2;
}

void PintarScroll(HWND ventana, const EstadoScroll& e)
{
    winapi::PAINTSTRUCT ps;
    const win::HDC dc = winapi::BeginPaint(ventana, &ps);
    const win::RECT& r = ps.rcPaint;
    // A control that is not ready paints its update area with no picture.
    if (!e.Listo) {
        PintarRect(dc, r, nullptr);
    } else {
        // Each earlier zone's band holds porZona frames of that zone's height, so a zone's band
        // starts at porZona * tope. With heights {10, 20, 10}, three frames each and the handle
        // hovered, the source y is 3 * 10 + 1 * 20 = 50.
        const int32_t porZona = kCuadrosZona + (e.Tira.CuadroInhabilitado ? 1 : 0);
        for (int zona = kFlechaArriba; zona <= kFlechaAbajo; ++zona) {
            const int32_t tope = Tope(e, zona);
            const int32_t alto = Alto(e, zona);
            // Zones outside the update rectangle are not drawn.
            if (!CombinarAreas(0, tope, e.Tira.AnchoCuadro, alto, r.left, r.top, r.right - r.left, r.bottom - r.top,
                               kModoInterseccion)
                     .Solapan)
                continue;
            DibujarDib(dc, 0, tope, e.Tira.AnchoCuadro, alto, e.Tira.Tira, 0,
                       porZona * tope + CuadroDeZona(e, zona) * alto);
        }
    }
    winapi::EndPaint(ventana, &ps);
}

// Returns no codes while the pointer stays in the same zone. Coming from outside the control, it
// starts the hover poll and sends kEntro before the zone code. Moving between zones sends the
// left-zone code for the old zone first; for example, from zone 3 to zone 2 the codes are
// kSalioZona + 2, then kEntroZona + 1.
std::vector<int> MoverSinPulsar(HWND ventana, EstadoScroll& e, int32_t y)
{
    const int zona = ZonaEn(e, y);
    if (zona == e.ZonaEncima) return {};
    std::vector<int> codigos;
    InvalidarZonaScroll(ventana, e, zona);
    if (e.ZonaEncima != 0) {
        InvalidarZonaScroll(ventana, e, e.ZonaEncima);
        codigos.push_back(kSalioZona - 1 + e.ZonaEncima);
    } else {
        IniciarTimer(ventana, e, kTimerSobre, kPeriodoSobre);
        codigos.push_back(kEntro);
    }
    e.ZonaEncima = zona;
    codigos.push_back(kEntroZona - 1 + zona);
    return codigos;
}

// A pressed arrow follows the pointer leaving and coming back: back over it
// the repeat starts again after a short delay.
std::vector<int> MoverSobreFlecha(HWND ventana, EstadoScroll& e, Vector p)
{
    const int zona = e.ZonaPulsada;
    const bool dentro = p.X >= 0 && p.X < e.Tira.AnchoCuadro && p.Y >= Tope(e, zona) &&
                        p.Y < Tope(e, zona) + Alto(e, zona);
    if (dentro && e.ZonaEncima == 0) {
        e.ZonaEncima = zona;
        // Coming back restarts the delay with the hover period rather than RetardoInicial, and the
        // repeat follows it through Tic. Leaving below stops whichever timer runs, so the repeat
        // halts while the pointer is away.
        IniciarTimer(ventana, e, kTimerRetardo, kPeriodoSobre);
        InvalidarZonaScroll(ventana, e, zona);
        return {kEntroZona - 1 + zona, kEntro};
    }
    if (!dentro && e.ZonaEncima == zona) {
        e.ZonaEncima = 0;
        DetenerTimer(ventana, e);
        InvalidarZonaScroll(ventana, e, zona);
        return {kSalioZona - 1 + zona, kSalio};
    }
    return {};
}

// The handle: every move of more than `Sensibilidad` pixels is one step,
// down lowering the value. At the screen's top or bottom row the pointer
// jumps to the other edge, keeping the distance it had travelled.
std::vector<int> ArrastrarAsa(EstadoScroll& e)
{
    // Reads the screen cursor rather than the message point, because the pointer may have been
    // moved by the wrap. For example, on a 1080-row screen with UltimaY = 3 and the pointer at row
    // 0, d = 3; the pointer moves to 1078 and UltimaY becomes 1081, so the upward direction and
    // the distance are kept.
    const win::POINT p = Cursor();
    const int32_t alto = winapi::GetSystemMetrics(win::SM_CYSCREEN);
    const int32_t d = std::abs(p.y - e.UltimaY);
    int32_t actual = p.y;
    if (p.y == 0) {
        winapi::SetCursorPos(p.x, alto - 2);
        e.UltimaY = alto - 2 + d;
        actual = alto - 2;
    } else if (p.y == alto - 1) {
        winapi::SetCursorPos(p.x, 1);
        e.UltimaY = 1 - d;
        actual = 1;
    }
    // Small moves leave UltimaY alone, so they add up until they pass the threshold.
    if (d <= e.Sensibilidad) return {};
    // A pointer moving down lowers the value, and kClic is sent only when Avanzar reports a
    // change.
    const bool cambio = Avanzar(e.Valores, actual > e.UltimaY ? -1 : 1);
    e.UltimaY = actual;
    if (cambio) return {kClic};
    return {};
}

// Unpressed and arrow moves use the client point in the message, while the handle drag uses screen
// coordinates.
std::vector<int> MoverScroll(HWND ventana, EstadoScroll& e, LPARAM punto)
{
    const Vector p{winapi::GET_X_LPARAM(punto), winapi::GET_Y_LPARAM(punto)};
    if (e.ZonaPulsada == 0) return MoverSinPulsar(ventana, e, p.Y);
    if (EsFlecha(e.ZonaPulsada)) return MoverSobreFlecha(ventana, e, p);
    return ArrastrarAsa(e);
}

// UltimaY is kept in screen coordinates for ArrastrarAsa. The pressed zone is also the hovered
// one. The hover poll is stopped because the capture now follows the pointer. Only an arrow starts
// the first-delay timer, so the handle runs no timer while it is dragged.
std::vector<int> Apretar(HWND ventana, EstadoScroll& e)
{
    e.UltimaY = Cursor().y;
    const int zona = ZonaEn(e, CursorY(ventana));
    e.ZonaEncima = e.ZonaPulsada = zona;
    InvalidarZonaScroll(ventana, e, zona);
    winapi::SetCapture(ventana);
    DetenerTimer(ventana, e);
    if (EsFlecha(zona)) IniciarTimer(ventana, e, kTimerRetardo, e.RetardoInicial);
    return {kPulsado, kPulsoZona - 1 + zona};
}

// An arrow released before its first delay ran out steps once.
std::vector<int> SoltarScroll(HWND ventana, EstadoScroll& e)
{
    // Read before DetenerTimer clears TimerEnUso; it is true when the arrow was let go before its
    // repeat began.
    const bool antesDelRetardo = e.TimerEnUso == kTimerRetardo;
    const int pulsada = e.ZonaPulsada;
    DetenerTimer(ventana, e);
    InvalidarZonaScroll(ventana, e, pulsada);
    const bool sobre = PunteroSobre(ventana);
    int zonaFinal = pulsada;
    if (sobre) {
        // Released over the control, the hover resumes at the zone under the pointer, which can
        // differ from the pressed one.
        zonaFinal = e.ZonaEncima = ZonaEn(e, CursorY(ventana));
        InvalidarZonaScroll(ventana, e, zonaFinal);
        IniciarTimer(ventana, e, kTimerSobre, kPeriodoSobre);
    } else {
        e.ZonaEncima = 0;
    }
    // One step is made only for an arrow released over itself before its delay ran out.
    const bool paso = antesDelRetardo && sobre && zonaFinal == pulsada && EsFlecha(pulsada);
    const bool cambio = paso && Avanzar(e.Valores, PasoDe(pulsada));
    // Cleared before ReleaseCapture, so the WM_CAPTURECHANGED that ReleaseCapture sends sees no
    // press.
    e.ZonaPulsada = 0;
    winapi::ReleaseCapture();
    std::vector<int> codigos;
    if (cambio) codigos.push_back(kClic);
    // The order is kClic, then the released zone, then kSoltado; a handle released outside also
    // reports leaving.
    codigos.insert(codigos.end(), {kSoltoZona - 1 + zonaFinal, kSoltado});
    if (pulsada == kAsa && !sobre) codigos.insert(codigos.end(), {kSalioZona - 1 + kAsa, kSalio});
    return codigos;
}

// The hover poll does nothing while a press holds the capture. Once the pointer is off the window,
// it stops itself and reports leaving the hovered zone, if any, then kSalio.
std::vector<int> Vigilar(HWND ventana, EstadoScroll& e)
{
    if (e.ZonaPulsada != 0 || PunteroSobre(ventana)) return {};
    const int anterior = e.ZonaEncima;
    InvalidarZonaScroll(ventana, e, anterior);
    e.ZonaEncima = 0;
    DetenerTimer(ventana, e);
    if (anterior != 0) return {kSalioZona - 1 + anterior, kSalio};
    return {kSalio};
}

// The value steps only on ticks where Fase is set, and the zone is repainted on each tick so that
// CuadroDeZona can blink it.
std::vector<int> Repetir(HWND ventana, EstadoScroll& e)
{
    if (e.ZonaPulsada == 0) return {};
    bool cambio = false;
    if (e.Fase)
        cambio = Avanzar(e.Valores, PasoDe(e.ZonaPulsada));
    e.Fase = !e.Fase;
    InvalidarZonaScroll(ventana, e, e.ZonaPulsada);
    if (cambio) return {kClic};
    return {};
}

// After the hover and repeat cases, only the first-delay timer remains. When it runs out with an
// arrow held, it is replaced by the repeat timer. Fase is set so that the first repeat tick steps
// at once.
std::vector<int> Tic(HWND ventana, EstadoScroll& e, uintptr_t id)
{
    if (!e.Enabled || id != e.TimerEnUso) return {};
    if (id == kTimerSobre) return Vigilar(ventana, e);
    if (id == kTimerRepeticion) return Repetir(ventana, e);
    if (e.ZonaPulsada != 0) {
        winapi::KillTimer(ventana, kTimerRetardo);
        e.Fase = true;
        IniciarTimer(ventana, e, kTimerRepeticion, e.PeriodoRepeticion);
    }
    return {};
}

// The pointer messages, whose notifications are sent last of all.
std::optional<std::vector<int>> AtenderPunteroScroll(HWND ventana, EstadoScroll& e, UINT mensaje, WPARAM wParam,
                                                LPARAM lParam)
{
    const bool activo = e.Enabled && e.Listo;
    switch (mensaje) {
    case winapi::WM_MOUSEMOVE:
        if (!activo) return std::vector<int>{};
        return MoverScroll(ventana, e, lParam);
    case winapi::WM_LBUTTONDOWN:
        if (!activo) return std::vector<int>{};
        return Apretar(ventana, e);
    case winapi::WM_LBUTTONUP:
        if (!activo || e.ZonaPulsada == 0) return std::vector<int>{};
        return SoltarScroll(ventana, e);
    case winapi::WM_TIMER: return Tic(ventana, e, wParam);
    default: return std::nullopt;
    }
}

LRESULT FijarEnabled(HWND ventana, EstadoScroll& e, bool enabled)
{
    if (e.Enabled == enabled) return 1;
    e.Enabled = enabled;
    if (!enabled) {
        AbandonarPuntero(ventana, e);
        Invalidar(ventana);
    }
    return 1;
}

LRESULT FijarTira(HWND ventana, EstadoScroll& e, const DibEmpaquetado* tira)
{
    e.Tira.Tira = tira;
    AjustarATira(ventana, e.Tira, kCuadrosZona);
    RecalcularListo(ventana, e);
    return 1;
}

// Heights below 1 are ignored, yet the message still answers 1.
LRESULT FijarAlturaZona(HWND ventana, EstadoScroll& e, int zona, int32_t alto)
{
    if (alto < 1) return 1;
    e.AlturaZona[size_t(zona - 1)] = alto;
    RecalcularListo(ventana, e);
    return 1;
}

LRESULT Atender(HWND ventana, EstadoScroll& e, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    if (const auto codigos = AtenderPunteroScroll(ventana, e, mensaje, wParam, lParam)) {
        NotificarEnOrden(ventana, *codigos);
        return 0;
    }
    // Numeric setters take only the low 32 bits of lParam.
    const auto valor = static_cast<int32_t>(lParam);
    switch (mensaje) {
    case kLeerEnabled: return e.Enabled ? 1 : 0;
    case kFijarEnabled: return FijarEnabled(ventana, e, lParam != 0);
    case kLeerTira: return reinterpret_cast<LRESULT>(e.Tira.Tira);
    case kFijarTira: return FijarTira(ventana, e, TiraDeMensaje(lParam));
    case kLeerAlturaZona1: return e.AlturaZona[0];
    case kFijarAlturaZona1: return FijarAlturaZona(ventana, e, kFlechaArriba, valor);
    case kLeerAlturaZona2: return e.AlturaZona[1];
    case kFijarAlturaZona2: return FijarAlturaZona(ventana, e, kAsa, valor);
    case kLeerAlturaZona3: return e.AlturaZona[2];
    case kFijarAlturaZona3: return FijarAlturaZona(ventana, e, kFlechaAbajo, valor);
    case kLeerMax: return e.Valores.Max;
    case kFijarMax: FijarMax(e.Valores, valor); return 1;
    case kLeerMin: return e.Valores.Min;
    case kFijarMin: FijarMin(e.Valores, valor); return 1;
    case kLeerValue: return e.Valores.Value;
    case kFijarValue: FijarValueScroll(e.Valores, valor); return 1;
    case kLeerSmallChange: return e.Valores.SmallChange;
    case kFijarSmallChange: FijarSmallChangeScroll(e.Valores, valor); return 1;
    case kLeerSensibilidad: return e.Sensibilidad;
    case kFijarSensibilidad:
        if (valor >= 1) e.Sensibilidad = valor;
        return 1;
    case kLeerCuadroInhabilitado: return e.Tira.CuadroInhabilitado ? 1 : 0;
    case kFijarCuadroInhabilitado:
        e.Tira.CuadroInhabilitado = lParam != 0;
        // Re-setting the same strip refits the frames to the changed frame count.
        return FijarTira(ventana, e, e.Tira.Tira);
    case kLeerRetardoInicial: return e.RetardoInicial;
    // Delay and period are stored unchecked and take effect at the next press or delay.
    case kFijarRetardoInicial: e.RetardoInicial = valor; return 1;
    case kLeerPeriodoRepeticion: return e.PeriodoRepeticion;
    case kFijarPeriodoRepeticion: e.PeriodoRepeticion = valor; return 1;
    case winapi::WM_CAPTURECHANGED:
        // The press counts only while the control is active.
        CapturaCambiada(ventana, e.Enabled && e.Listo && e.ZonaPulsada != 0, lParam);
        return 0;
    case winapi::WM_PAINT:
        PintarScroll(ventana, e);
        return 0;
    default:
        return RespuestaPorDefecto(ventana, mensaje, wParam, lParam);
    }
}

}  // namespace

LRESULT ScrollWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    return ProcedimientoControl<EstadoScroll>(ventana, mensaje, wParam, lParam, Atender);
}

}  // namespace tesk::showcase
