#pragma once
// The check box "CZRCHECK": a four-frame strip (unchecked, unchecked with
// hover, checked, checked with hover), with a leading disabled frame when
// asked. A press previews the other state; the release over the box
// toggles it, unless `MarcadoFijo` holds a checked box checked.
#include "Controles.h"

namespace tesk::showcase {

inline constexpr UINT kLeerEstado = 1336;
inline constexpr UINT kFijarEstado = 1337;
inline constexpr UINT kLeerMarcadoFijo = 1338;
inline constexpr UINT kFijarMarcadoFijo = 1339;

// Sent when message 1337 unchecks an enabled box whose `MarcadoFijo` is set.
inline constexpr int kDesmarcadoPorMensaje = 5;

LRESULT CheckWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam);

}  // namespace tesk::showcase
