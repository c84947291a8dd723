#pragma once

// The dice: the big die rolling in 24 frames (bitmap 1090), the die faces
// of the players' corners (bitmap 6) and the small spinning die of the throw
// prompt (a picture of the main window's design).

#include "Dado3D.h"
#include "Salida.h"

namespace tesk::contenido {

// The frame of the big die's strip that a roll of `valor` ends on.
int CuadroDeValor(int valor);
// How the big die lies in frame n (0-23) of its strip.
Giro OrientacionCuadro(int cuadro);

void GenerarDados(Salida& salida);

} // namespace tesk::contenido
