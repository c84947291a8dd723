#pragma once

// The board (bitmap 41, also the picture of the board window's design): the
// cross of the track with its 68 squares, the four home columns and goals,
// the four nests, the wall and exit squares, and the four team corners.

#include "Salida.h"

#include <QImage>

namespace tesk::contenido {

QImage DibujarTablero();
void GenerarTablero(Salida& salida);

} // namespace tesk::contenido
