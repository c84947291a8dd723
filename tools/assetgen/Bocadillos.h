#pragma once

// The speech bubbles of the prompts (bitmap 8, one frame per player, its
// tail pointing at the player's character) and the bubble of the token
// count (bitmap 7, opening to the right or to the left of a token).

#include "Salida.h"

namespace tesk::contenido {

void GenerarBocadillos(Salida& salida);

} // namespace tesk::contenido
