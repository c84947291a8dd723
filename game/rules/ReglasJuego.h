#pragma once

// The turn flow and move execution of the board window: new game, passing
// the turn, the die, what a throw allows, the move itself, and applying the
// move's recorded events to the token records once its film has ended.

#include "Auto.h"
#include "Declaraciones.h"
#include "RegistroFichas.h"
#include "VistaJuego.h"

namespace tesk {

class ReglasJuego {
public:
    ReglasJuego(EstadoJuego& juego, VistaJuego& vista, Azar& azar);

    void NuevaPartida();
    // What a new game clears first on a board that has been played: the
    // prompt, the view, the squares, records and walls, the turn's flags.
    void LimpiarTablero();
    void PasarTurno();
    void ContinuarJuego();

    // The throw: a person's click sound, the prompt hidden, the value drawn,
    // the die film started.
    void TirarDado();
    void SortearDado();
    void ProcesarTirada();
    void ElegirFicha();
    void DecidirCantidad();
    void MoverFicha();

    // A token of the current player picked on the board.
    void SeleccionarFicha(int ficha);
    // End of a film: 1 the die has settled, 2 a move film has ended.
    void TerminarAnimacion(int codigo);
    void AplicarMovimientos();
    // A hidden button forcing the next die value, 1-6.
    void boton_Click(int index);

    void MostrarMensaje(int modo);
    void OcultarMensaje(bool refrescar);
    void EncolarVideo(int tipo, int param);

    RegistroFichas& Registro() { return registro_; }

private:
    int JugadoresEnJuego() const;
    bool EsHumano(int jugador) const { return juego_.TipoJugador[jugador] == kTipoHumano; }
    void AgregarMovimiento(int jugador, int casilla, int clase);
    void EnviarACasa(int victima, int casilla);
    void TiradaFallida();
    void PedirTirada();

    EstadoJuego& juego_;
    VistaJuego& vista_;
    Azar& azar_;
    RegistroFichas registro_;
    Auto auto_;
};

} // namespace tesk
