#pragma once

// The pictures of the prompts and the middle of the board: the questions and
// answers in the speech bubbles (bitmaps 510-513), the clip frame (18), the
// game-over picture (32), the token icons of the how-many prompt and the
// main window's icon.

#include "Salida.h"

namespace tesk::contenido {

// `tablero` is the board the clip frame is copied onto.
void GenerarCarteles(Salida& salida, const QImage& tablero);

// A 32 x 32 window icon: the four team colours around a die.
QImage IconoVentana(int valor);

} // namespace tesk::contenido
