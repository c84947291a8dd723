#pragma once

// The New Game dialog's pictures: the backdrop, the four team boxes with
// the animals' portraits, the four computer boxes, the OK and Cancel
// strips (also as bitmaps 514 and 515) and the window icon.

#include "Salida.h"

namespace tesk::contenido {

void GenerarDialogoNuevo(Salida& salida);

} // namespace tesk::contenido
