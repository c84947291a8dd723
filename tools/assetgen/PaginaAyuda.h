#pragma once

// The help page "help/index.htm" of the program folder, with the pictures
// it shows: the board and the four teams.

#include "Salida.h"

namespace tesk::contenido {

void GenerarAyuda(Salida& salida, const QString& pagina, const QImage& tablero);

} // namespace tesk::contenido
