#pragma once

// Turns one executed move into a film: the steps in which the sprite of the
// moving token (or stack) walks the board path from its old square to its
// new one, forwards or recoiling, or leaves its nest.

#include "game/rules/Declaraciones.h"
#include "kit/ControlPelicula.h"

#include <span>

namespace tesk {

// Step codes of a film beyond the sixteen segments of the path.
constexpr int kTrayecEnCasa = 16;      // + player: stand before leaving the nest
constexpr int kTrayecASalida = 20;     // + player: walk to the exit square
constexpr int kTrayecEnSalida = 24;    // + player: stand on the exit square
constexpr int kTrayecDadoCae = 29;
constexpr int kTrayecDadoRueda = 30;
constexpr int kFinPeliculaDado = -1;
constexpr int kFinPeliculaMovimiento = -2;

// Step kinds of a recoil.
constexpr int kTipoNormal = 0;
constexpr int kTipoGolpe = 1;
constexpr int kTipoRecuperacion = 2;

// Records the film of `jugador`'s move from square `inicio` along the walker's
// points (the landing point last; none when the token leaves its nest).
void ArmarPelicula(ControlPelicula& Pelicula, int jugador, int inicio, std::span<const PuntoRecorrido> puntos,
                   bool salioDeCasa);

} // namespace tesk
