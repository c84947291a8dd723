/*
 * Builds the trace text in the caller's string. EmpezarPartida resets the per-game counters,
 * Movimiento appends one line for each move, and TerminarPartida appends the end line. The game
 * state is read through references at call time, so each line shows the state when the hook runs.
 */
#include "Traza.h"

namespace tesk {

namespace {

std::string Lista(const std::vector<std::string>& elementos) {
    std::string s = "[";
    // Joins with commas inside brackets, so no elements give "[]".
    for (std::size_t i = 0; i < elementos.size(); ++i) s += (i ? "," : "") + elementos[i];
    return s + "]";
}

std::string Tupla(std::initializer_list<int> valores) {
    std::string s = "(";
    bool primero = true;
    for (int v : valores) {
        s += (primero ? "" : ",") + std::to_string(v);
        primero = false;
    }
    return s + ")";
}

} // namespace

void Traza::EmpezarPartida() {
    movimientos_ = 0;
    ganadores_.clear();
}

std::string Traza::Eventos() const {
    std::vector<std::string> e;
    for (int i = 0; i < juego_.CantidadMovimientos; ++i) {
        const EventoMovimiento& m = juego_.Movimientos[i];
        e.push_back(Tupla({m.Clase, m.Jugador, m.Casilla}));
    }
    return Lista(e);
}

std::string Traza::Murallas() const {
    std::vector<std::string> m;
    for (int k = 1; k <= kSlotsMuralla; ++k) {
        // Only slots 1 to kSlotsMuralla with a nonzero second entry are listed, each as the pair
        // of its two entries.
        if (juego_.Barreras[k][1] != 0) m.push_back(Tupla({juego_.Barreras[k][0], juego_.Barreras[k][1]}));
    }
    return Lista(m);
}

std::string Traza::Capturados() const {
    std::vector<std::string> c;
    for (int i = 0; i < juego_.CantidadMovimientos; ++i) {
        // Lists the player of every move event whose Clase is 2, in event order.
        if (juego_.Movimientos[i].Clase == 2) c.push_back(std::to_string(juego_.Movimientos[i].Jugador));
    }
    return Lista(c);
}

void Traza::Movimiento() {
    ++movimientos_;
    // Players are kept in the order their moves set JugadorTerminado, which gives winner_order.
    if (juego_.JugadorTerminado) ganadores_.push_back(juego_.JugadorActual);
    salida_ += "move " + std::to_string(movimientos_) + " player=" + std::to_string(juego_.JugadorActual) +
               " die=" + std::to_string(juego_.ValorDado) + " token=" + std::to_string(juego_.FichaActual) +
               " count=" + std::to_string(juego_.CantidadMover) + " from=" + std::to_string(partida_.UltimoInicio()) +
               " to=" + std::to_string(partida_.UltimoDestino()) + " events=" + Eventos() + " walls=" + Murallas() +
               " captured=" + Capturados() + " extra=" + (juego_.TurnoExtra ? "1" : "0") +
               " finished=" + (juego_.JugadorTerminado ? "1" : "0") + "\n";
}

void Traza::TerminarPartida() {
    std::vector<std::string> g;
    for (int p : ganadores_) g.push_back(std::to_string(p));
    // The move count is the number of Movimiento calls since EmpezarPartida.
    salida_ += "end winner_order=" + Lista(g) + " moves=" + std::to_string(movimientos_) + "\n";
}

} // namespace tesk
