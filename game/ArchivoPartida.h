#pragma once

// The saved-game file ".TSK", an INI file: "Recuadros" holds the owner (Col)
// and count (Can) of every occupied square, "Piezas" every drawn token record
// (square, X, Y, frame), "Wall" the holder of every standing wall,
// "Jugadores" the seats, "Ficha" the player to move and "NumeroGanadores" the
// players who finished. Plain C++: reading takes the values through a
// function, so it runs without a window or a file.

#include "game/rules/Declaraciones.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tesk {

// One key as the writer leaves it: its text, or no value to delete the key.
struct ValorPartida {
    std::string Seccion;
    std::string Clave;
    std::optional<std::string> Valor;
};

// The text under a section and key, without blanks at its ends; empty when
// the key is missing or has no value.
using LectorPartida = std::function<std::string(const std::string& seccion, const std::string& clave)>;

// A name chosen for a saved game, with "/" as its only separator. A file part
// without "." gets ".TSK"; an empty file part, one that starts with ".", and
// a name whose file part's first "." is its last character are refused.
bool ValidarNombreArchivo(std::string& nombre);

// Every key the writer sets or deletes, in the order it writes them. The
// count of an empty square is left as the file has it.
std::vector<ValorPartida> ValoresPartida(const EstadoJuego& juego);

// Reads a saved game into `partida`: squares, records, walls, seats, the
// player to move (as JugadorActual) and Ganadores; the rest of `partida` is
// left as it was. Gives what is wrong, or empty when the file holds a game
// that can go on (ComprobarPartida); a refused file leaves `partida` half
// read. A missing key of a square, record or wall means none; every other key
// must be there, and every value is one 32-bit decimal number, or four joined
// by "," for a drawn record.
std::string LeerPartida(const LectorPartida& leer, EstadoJuego& partida);

// Empty when `juego` is a game that can be saved and continued: the state's
// invariants hold, the player to move is seated, at most four players have
// finished, and every drawn record's sprite lies on the board. Otherwise the
// first thing that is wrong.
std::string ComprobarPartida(const EstadoJuego& juego);

// Readies a game read from a file to go on: the player before the saved one
// has just played, with the die a new board shows and no extra throw, so
// that passing the turn hands it to the saved player.
void PrepararParaSeguir(EstadoJuego& juego);

} // namespace tesk
