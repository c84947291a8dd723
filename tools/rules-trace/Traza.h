#pragma once

// The trace of whole games: one line per executed move, written after its
// events are applied and before the turn passes, and one line per game end.

#include "game/rules/PartidaSinVentana.h"

#include <string>
#include <vector>

namespace tesk {

class Traza {
public:
    Traza(const EstadoJuego& juego, const PartidaSinVentana& partida, std::string& salida)
        : juego_(juego), partida_(partida), salida_(salida) {}

    void EmpezarPartida();
    void Movimiento();
    void TerminarPartida();

private:
    std::string Eventos() const;
    std::string Murallas() const;
    std::string Capturados() const;

    const EstadoJuego& juego_;
    const PartidaSinVentana& partida_;
    std::string& salida_;
    int movimientos_ = 0;
    std::vector<int> ganadores_;
};

} // namespace tesk
