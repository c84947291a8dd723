#pragma once
// The pointer behaviour the push button, the check box, the animated picture
// and the text label share: the pointer entering sets hover and starts the
// hover poll, a press takes the capture, leaving and coming back while
// pressed is followed, and a release over the control is a click. Every step
// changes the state first and notifies last, so a parent that destroys the
// control on a notification finds nothing left to do.
#include <functional>
#include <optional>

#include "Controles.h"

namespace tesk::showcase {

struct PunteroControl {
    bool Enabled = true;
    bool Encima = false;   // the pointer is over the control
    bool Pulsado = false;  // a press began on the control, which holds the capture
    // The strip buttons show a press as over the control; the animated
    // picture and the text label take hover from pointer moves alone.
    bool ApretarEsEncima = true;
};

// A move with nothing pressed: the pointer coming in sets hover, starts the
// hover poll and sends 2.
void EntrarPuntero(HWND ventana, PunteroControl& p);
// A move while pressed: coming back over the control sends 2, leaving it 3.
void MoverPulsado(HWND ventana, PunteroControl& p, bool dentro);
// The left button going down on the control: sends 0.
void Apretar(HWND ventana, PunteroControl& p);
// Ends a press at the release and gives whether the pointer is over the
// control; the caller makes its own changes, then sends NotificarSoltado.
bool Soltar(HWND ventana, PunteroControl& p);
// 1, and 4 after it for a click.
void NotificarSoltado(HWND ventana, bool clic);
// A tick of the hover poll: the pointer gone ends hover and sends 3.
void VigilarPuntero(HWND ventana, PunteroControl& p);
// Ends a press without a release; nothing is sent.
void TerminarPulsacion(PunteroControl& p);
// The pointer messages a button-like control answers alike: moves, the
// press, the release as a click and the capture's loss, while `activo` (the
// control follows the pointer); `dentro` tells whether a client point is
// over the control. nullopt for every other message.
std::optional<LRESULT> AtenderPuntero(HWND ventana, PunteroControl& p, bool activo, UINT mensaje, LPARAM lParam,
                                      const std::function<bool(LPARAM)>& dentro);
// Enables or disables. Disabling ends a press, stops the hover poll and
// clears hover; a control whose look follows them is repainted. Returns 1,
// the answer of the set message.
LRESULT FijarEnabled(HWND ventana, PunteroControl& p, bool enabled, bool repintar);

}  // namespace tesk::showcase
