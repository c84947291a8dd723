/*
 * Moves a PunteroControl through hover and press for one control window. Each step updates the
 * flags, invalidates the window for a repaint and sends its notification last. AtenderPuntero
 * routes the mouse messages to these steps. The hover poll timer starts on entry and on a release
 * over the control, and stops on a press, when the pointer leaves and on disabling. Soltar and
 * NotificarSoltado are separate so a caller can make its own changes between the release and its
 * notifications.
 */
#include "PunteroControl.h"

#include "platform/winapi/RawWindows.h"

namespace tesk::showcase {

void EntrarPuntero(HWND ventana, PunteroControl& p)
{
    // Further moves while hovering do nothing, so the timer and the notification happen once per
    // entry.
    if (p.Encima) return;
    p.Encima = true;
    Invalidar(ventana);
    winapi::SetTimer(ventana, kTimerSobre, kPeriodoSobre, nullptr);
    Notificar(ventana, kEntro);
}

void MoverPulsado(HWND ventana, PunteroControl& p, bool dentro)
{
    // Only a change of side sends anything. Moves that stay on one side are ignored.
    if (dentro == p.Encima) return;
    p.Encima = dentro;
    Invalidar(ventana);
    Notificar(ventana, dentro ? kEntro : kSalio);
}

void Apretar(HWND ventana, PunteroControl& p)
{
    p.Pulsado = true;
    if (p.ApretarEsEncima) p.Encima = true;
    winapi::SetCapture(ventana);
    Invalidar(ventana);
    // While pressed, the capture follows the pointer and MoverPulsado tracks leaving, so the poll
    // is stopped.
    winapi::KillTimer(ventana, kTimerSobre);
    Notificar(ventana, kPulsado);
}

bool Soltar(HWND ventana, PunteroControl& p)
{
    p.Pulsado = false;
    // Hover is re-read from the pointer's place at the release, and that same value is returned as
    // the click.
    p.Encima = PunteroSobre(ventana);
    if (p.Encima) winapi::SetTimer(ventana, kTimerSobre, kPeriodoSobre, nullptr);
    winapi::ReleaseCapture();
    Invalidar(ventana);
    return p.Encima;
}

void NotificarSoltado(HWND ventana, bool clic)
{
    if (clic)
        NotificarEnOrden(ventana, {kSoltado, kClic});
    else
        Notificar(ventana, kSoltado);
}

void VigilarPuntero(HWND ventana, PunteroControl& p)
{
    if (PunteroSobre(ventana)) return;
    winapi::KillTimer(ventana, kTimerSobre);
    p.Encima = false;
    Invalidar(ventana);
    Notificar(ventana, kSalio);
}

void TerminarPulsacion(PunteroControl& p)
{
    if (!p.Pulsado) return;
    // Cleared first: the capture's loss must not read as a release.
    p.Pulsado = false;
    winapi::ReleaseCapture();
}

std::optional<LRESULT> AtenderPuntero(HWND ventana, PunteroControl& p, bool activo, UINT mensaje, LPARAM lParam,
                                      const std::function<bool(LPARAM)>& dentro)
{
    switch (mensaje) {
    case winapi::WM_MOUSEMOVE:
        // A move while pressed is tested with `dentro`; with nothing pressed, any move counts as
        // entering.
        if (activo && p.Pulsado)
            MoverPulsado(ventana, p, dentro(lParam));
        else if (activo)
            EntrarPuntero(ventana, p);
        return 0;
    case winapi::WM_LBUTTONDOWN:
        if (activo) Apretar(ventana, p);
        return 0;
    case winapi::WM_LBUTTONUP:
        // A release counts only when the press began on this control.
        if (activo && p.Pulsado) NotificarSoltado(ventana, Soltar(ventana, p));
        return 0;
    case winapi::WM_CAPTURECHANGED:
        // CapturaCambiada is told whether a press was still live when the capture went.
        CapturaCambiada(ventana, activo && p.Pulsado, lParam);
        return 0;
    default:
        return std::nullopt;
    }
}

LRESULT FijarEnabled(HWND ventana, PunteroControl& p, bool enabled, bool repintar)
{
    // An unchanged state does nothing else but still answers 1.
    if (p.Enabled == enabled) return 1;
    p.Enabled = enabled;
    if (!enabled) {
        TerminarPulsacion(p);
        // Stopped whatever the look: a poll left running would tick for ever.
        winapi::KillTimer(ventana, kTimerSobre);
    }
    // Hover is cleared on enabling too, so the next move re-enters.
    p.Encima = false;
    if (repintar) Invalidar(ventana);
    return 1;
}

}  // namespace tesk::showcase
