#pragma once
// The push button "CZRCOMMAND": a three-frame strip (normal, hover,
// pressed), with a leading disabled frame when asked.
#include "Controles.h"

namespace tesk::showcase {

LRESULT ComandoWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam);

}  // namespace tesk::showcase
