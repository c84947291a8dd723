#pragma once

// Variables of the main window that more than one part of it reads: the
// start-up phase, the main loop's state, the wait after a throw. Each part
// keeps the rest of its state to itself.

#include <cstdint>

namespace tesk {

struct EstadoVentana {
    // Start-up: 1 from the program's start to the first tick of the main
    // timer, 2 afterwards; the first tick only shows the window.
    int FaseInicio = 0;
    bool PrimerTick = false;

    // The main loop: a modal dialog suspends play (ticks keep only the
    // music going); the auto-pause pauses when the window is not in front;
    // a paused game waits for its pause button.
    bool Suspendido = false;
    bool PausaAutomatica = false;
    bool Pausado = false;
    // A new window is not always made active by Linux desktops: the
    // auto-pause waits until the window has been in front once.
    bool VentanaActivada = false;

    // Ticks counted after the die has settled: 0 idle.
    int EsperaTirada = 0;

    // The ALL/Ok label shows its hover colour until the pointer moves on
    // from where it was, in screen coordinates.
    bool EtiquetaResaltada = false;
    std::int32_t PosicionCursorEtiquetaX = 0;
    std::int32_t PosicionCursorEtiquetaY = 0;
};

} // namespace tesk
