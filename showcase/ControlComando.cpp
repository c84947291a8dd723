#include "ControlComando.h"

#include "DibujoDib.h"
#include "platform/winapi/RawWindows.h"

namespace tesk::showcase {

namespace {

enum Vista { kNormal = 0, kEncima = 1, kApretado = 2 };

struct EstadoComando {
    bool CuadroInhabilitado = false;
    bool Enabled = true;
    const DibEmpaquetado* Tira = nullptr;
    int32_t AnchoCuadro = 0;
    int32_t AltoCuadro = 0;
    int Vista = kNormal;
    bool Pulsado = false;
};

void AjustarATira(HWND ventana, EstadoComando& e)
{
    const int32_t cuadros = 3 + (e.CuadroInhabilitado ? 1 : 0);
    e.AnchoCuadro = e.Tira->Ancho();
    e.AltoCuadro = e.Tira->Alto() / cuadros;
    AjustarTamañoVentana(ventana, e.AnchoCuadro, e.AltoCuadro);
    Invalidar(ventana);
}

// Ends a press without a release: the capture goes back and nothing is sent.
void TerminarPulsacion(EstadoComando& e)
{
    if (!e.Pulsado) return;
    e.Pulsado = false;
    winapi::ReleaseCapture();
}

LRESULT FijarEnabled(HWND ventana, EstadoComando& e, bool enabled)
{
    if (e.Enabled == enabled) return 1;
    e.Enabled = enabled;
    if (!enabled) {
        if (e.Pulsado)
            TerminarPulsacion(e);
        else if (e.Vista == kEncima)
            winapi::KillTimer(ventana, kTimerSobre);
    }
    e.Vista = kNormal;
    Invalidar(ventana);
    return 1;
}

LRESULT FijarTira(HWND ventana, EstadoComando& e, const DibEmpaquetado* tira)
{
    e.Tira = tira;
    if (tira == nullptr) {
        // Without a strip the button ignores the pointer, so a press under
        // way must not keep the capture.
        TerminarPulsacion(e);
        return 1;
    }
    AjustarATira(ventana, e);
    return 1;
}

void Mover(HWND ventana, EstadoComando& e, LPARAM punto)
{
    if (!e.Pulsado) {
        if (e.Vista != kNormal) return;
        e.Vista = kEncima;
        Invalidar(ventana);
        winapi::SetTimer(ventana, kTimerSobre, kPeriodoSobre, nullptr);
        Notificar(ventana, kEntro);
        return;
    }
    const bool encima = PuntoSobre(ventana, punto);
    if (encima && e.Vista == kEncima) {
        e.Vista = kApretado;
        Invalidar(ventana);
        Notificar(ventana, kEntro);
    } else if (!encima && e.Vista == kApretado) {
        e.Vista = kEncima;
        Invalidar(ventana);
        Notificar(ventana, kSalio);
    }
}

void Apretar(HWND ventana, EstadoComando& e)
{
    e.Pulsado = true;
    e.Vista = kApretado;
    winapi::SetCapture(ventana);
    Invalidar(ventana);
    winapi::KillTimer(ventana, kTimerSobre);
    Notificar(ventana, kPulsado);
}

// The click notification is the last thing done: its receiver may destroy
// the button.
void Soltar(HWND ventana, EstadoComando& e)
{
    e.Pulsado = false;
    const bool clic = PunteroSobre(ventana);
    if (clic) {
        e.Vista = kEncima;
        winapi::SetTimer(ventana, kTimerSobre, kPeriodoSobre, nullptr);
    } else {
        e.Vista = kNormal;
    }
    winapi::ReleaseCapture();
    Invalidar(ventana);
    Notificar(ventana, kSoltado);
    if (clic) Notificar(ventana, kClic);
}

void Vigilar(HWND ventana, EstadoComando& e)
{
    if (PunteroSobre(ventana)) return;
    winapi::KillTimer(ventana, kTimerSobre);
    e.Vista = kNormal;
    Invalidar(ventana);
    Notificar(ventana, kSalio);
}

void Pintar(HWND ventana, const EstadoComando& e)
{
    winapi::PAINTSTRUCT ps;
    const win::HDC dc = winapi::BeginPaint(ventana, &ps);
    const win::RECT& r = ps.rcPaint;
    if (e.Tira == nullptr) {
        PintarRect(dc, r, nullptr);
    } else {
        const int cuadro = e.Enabled ? e.Vista + (e.CuadroInhabilitado ? 1 : 0) : 0;
        DibujarDib(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, e.Tira, r.left,
                   cuadro * e.AltoCuadro + r.top);
    }
    winapi::EndPaint(ventana, &ps);
}

bool ConTira(const EstadoComando& e) { return e.Enabled && e.Tira != nullptr; }

LRESULT Mensaje(HWND ventana, EstadoComando& e, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    switch (mensaje) {
    case kLeerEnabled: return e.Enabled ? 1 : 0;
    case kFijarEnabled: return FijarEnabled(ventana, e, lParam != 0);
    case kLeerTira: return reinterpret_cast<LRESULT>(e.Tira);
    case kFijarTira: return FijarTira(ventana, e, TiraDeMensaje(lParam));
    case kLeerCuadroInhabilitado: return e.CuadroInhabilitado ? 1 : 0;
    case kFijarCuadroInhabilitado:
        e.CuadroInhabilitado = lParam != 0;
        if (e.Tira != nullptr) AjustarATira(ventana, e);
        return 1;
    case winapi::WM_MOUSEMOVE:
        if (ConTira(e)) Mover(ventana, e, lParam);
        return 0;
    case winapi::WM_LBUTTONDOWN:
        if (ConTira(e)) Apretar(ventana, e);
        return 0;
    case winapi::WM_LBUTTONUP:
        if (ConTira(e) && e.Pulsado) Soltar(ventana, e);
        return 0;
    case winapi::WM_TIMER:
        if (e.Enabled && !e.Pulsado) Vigilar(ventana, e);
        return 0;
    case winapi::WM_CAPTURECHANGED:
        CapturaCambiada(ventana, ConTira(e) && e.Pulsado, lParam);
        return 0;
    case winapi::WM_PAINT:
        Pintar(ventana, e);
        return 0;
    case winapi::WM_CLOSE:
        winapi::DestroyWindow(ventana);
        return 0;
    default:
        break;
    }
    if (mensaje >= kPrimerMensajeControl && mensaje <= kUltimoMensajeControl) return 1;
    return winapi::DefWindowProc(ventana, mensaje, wParam, lParam);
}

}  // namespace

LRESULT ComandoWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    if (mensaje == winapi::WM_CREATE) {
        CrearEstado<EstadoComando>(ventana);
        return 0;
    }
    if (mensaje == winapi::WM_DESTROY) {
        DestruirEstado<EstadoComando>(ventana);
        return 0;
    }
    EstadoComando* e = EstadoDe<EstadoComando>(ventana);
    if (e == nullptr) return winapi::DefWindowProc(ventana, mensaje, wParam, lParam);
    return Mensaje(ventana, *e, mensaje, wParam, lParam);
}

}  // namespace tesk::showcase
