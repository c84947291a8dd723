#pragma once

// The end of a game on the board: the game-over picture in the middle and
// " Game Over" over it with its shadow, until the next reset.

#include "game/rules/Declaraciones.h"

namespace tesk {

class Form1;
class MediosJuego;

void MostrarFinJuego(Form1& ventana, MediosJuego& medios, EstadoJuego& juego);

} // namespace tesk
