#pragma once

// The token pictures of the four teams: the sheet of standing, wall and nest
// frames (bitmap 40) and the walking, recoil and nest-exit strips (bitmaps
// 1010-1078).

#include "Salida.h"

namespace tesk::contenido {

void GenerarFichas(Salida& salida);

} // namespace tesk::contenido
