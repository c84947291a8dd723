#pragma once

// The token records' side of the board view: which record stands on which
// square, in which frame and place. The rules scan these records, so they
// live here; the drawing goes through VistaJuego.

#include "Declaraciones.h"
#include "VistaJuego.h"

namespace tesk {

constexpr int kSinFicha = -1;

class RegistroFichas {
public:
    RegistroFichas(EstadoJuego& juego, VistaJuego& vista) : juego_(juego), vista_(vista) {}

    // Place a record of `jugador` on `casilla`: a nest square takes its nest
    // place and pose, any other the place and frame the last film ended in.
    int ColocarFicha(int jugador, int casilla);
    // Take the player's record off the square and repaint at once.
    int QuitarFicha(int jugador, int casilla);
    // Switch the player's record on the square into or out of the wall pose;
    // kSinFicha when the player shows no record there.
    int MarcarFicha(int jugador, int casilla, bool muro);
    void InvalidarFicha(int ficha);

    // The player's first record showing the square, or kSinFicha.
    int BuscarFicha(int jugador, int casilla) const;

private:
    void Redibujar(int ficha, bool refrescar);

    EstadoJuego& juego_;
    VistaJuego& vista_;
};

} // namespace tesk
