#pragma once

// The volume dialog's pictures: the background, the three slider tracks,
// the knob strips (one frame per level 0-95 %), the OK strip and the icon.

#include "Salida.h"

namespace tesk::contenido {

void GenerarDialogoVolumen(Salida& salida);

} // namespace tesk::contenido
