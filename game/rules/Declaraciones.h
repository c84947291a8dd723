#pragma once

// The game state every part of the game reads and writes: the rules layer
// (Casillas), the view layer (Fichas), walls, seats, the die, and the turn
// variables of the board window.

#include "Punto.h"
#include "TablasTablero.h"

#include <array>

namespace tesk {

struct DatosCasilla {
    int Cantidad = 0;   // tokens on the square, 0-4
    int Dueño = 0;      // player whose tokens stand there, 0 when empty
};

struct DatosFicha {
    int Casilla = 0;    // square the record stands on; 0 = not drawn
    int Cuadro = 0;     // sprite frame 0-8
    Punto Posicion;     // top-left of the sprite on the board picture
};

// One turning point of a walk, in square units (x.5 lies between x and x+1).
struct PuntoRecorrido {
    float Pos = 0.0f;
    int Tipo = 0;       // 1 into the column, 2 column landing, 3 bounce, 4 bend, 5 track landing
};

// One deferred change to the view layer, applied when the move's film ends.
struct EventoMovimiento {
    int Jugador = 0;
    int Casilla = 0;
    int Clase = 0;      // 0 place a record, 1 wall check, 2 lift a captured record
};

// One queued event clip: the player whose clip it is and the clip kind 0-4.
struct EntradaVideo {
    int Tipo = 0;
    int Param = 0;
};

constexpr int kMaxPuntos = 7;
constexpr int kMaxMovimientos = 9;
constexpr int kMaxVideos = 4;

constexpr int kTipoNoJuega = 0;
constexpr int kTipoComputadora = 1;
constexpr int kTipoHumano = -1;

// Prompt modes, shared with the computer player's case numbers.
constexpr int kModoTirar = 0;
constexpr int kModoSacar = 1;
constexpr int kModoElegir = 2;
constexpr int kModoCuantas = 3;

struct EstadoJuego {
    // Tables (index 0 unused where the game counts from 1).
    std::array<DatosCasilla, kCasillas + 1> Casillas{};
    std::array<DatosFicha, kFichas> Fichas{};
    std::array<std::array<int, 2>, kSlotsMuralla + 1> Barreras{};
    std::array<int, kJugadores + 1> Entradas{};
    std::array<int, kJugadores + 1> TipoJugador{};
    int ValorDado = 0;

    // Turn variables.
    int JugadorActual = 0;
    bool TurnoExtra = false;
    bool JugadorTerminado = false;
    int TiradasFallidas = 0;
    int FichaActual = 0;
    int CantidadMover = 0;
    int FichaUnica = -1;
    int FichaEnCasa = -1;
    int FichasEnTablero = 0;
    std::array<std::array<int, 3>, kJugadores + 1> HistorialDado{};
    int DadoForzado = 0;
    bool DadoForzadoPendiente = false;
    std::array<EventoMovimiento, kMaxMovimientos> Movimientos{};
    int CantidadMovimientos = 0;
    int Ganadores = 0;
    bool TableroListo = false;
    bool PartidaModificada = false;
    bool ModoDemo = false;

    // The prompt the rules wait on: a person's answers are read against it.
    bool MensajeVisible = false;
    int ModoMensaje = 0;

    // Where the last move film left its token (top-left) and in which frame;
    // the film player writes them, placing a record reads them.
    Punto Ancla;
    int CuadroApoyo = 0;

    // The event clips of the current move.
    std::array<EntradaVideo, kMaxVideos> ColaVideos{};
    int CantidadVideos = 0;
    int SiguienteVideo = 0;

    // The fixed tables, as the one-time board set-up fills them.
    void PrepararTablasFijas();
};

// Appends a point to a walk's list; a full list keeps what it has.
constexpr void AgregarPunto(std::array<PuntoRecorrido, kMaxPuntos>& puntos, int& numPuntos, float pos, int tipo) {
    if (numPuntos >= kMaxPuntos) return;
    puntos[numPuntos] = {pos, tipo};
    ++numPuntos;
}

// Where a token of `jugador` ends when it walks `ValorDado` squares from
// `casilla`; records the turning points of the walk. Changes no state.
int CalcularRecorrido(const EstadoJuego& juego, int jugador, int casilla,
                      std::array<PuntoRecorrido, kMaxPuntos>& puntos, int& numPuntos,
                      bool& bloqueado, bool& entraColumna);

// The same walk taken square by square, never read from the tables of walks
// that no wall can change: what those tables hold is this walk's.
int CalcularRecorridoPasoAPaso(const EstadoJuego& juego, int jugador, int casilla,
                               std::array<PuntoRecorrido, kMaxPuntos>& puntos, int& numPuntos,
                               bool& bloqueado, bool& entraColumna);

// The same walk without its turning points: where it ends, and the two flags.
int CalcularDestino(const EstadoJuego& juego, int jugador, int casilla, bool& bloqueado, bool& entraColumna);

} // namespace tesk
