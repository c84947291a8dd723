#pragma once

// What the saved-game tests compare between two starts of the program, and
// a person's turn answered through the rules.

#include "platform/WinTypes.h"
#include "tests/game/JuegoPrueba.h"

#include <string>
#include <vector>

namespace tesk::prueba {

// Every pixel of the board picture, row by row.
std::vector<win::COLORREF> PixelesTablero(Form1& ventana);

// The game as a text: every key a save would write, the player to move, the
// prompt, the goal counters and the game-over label.
std::string DescribirPartida(VentanaJuego& v);

// Answers a person's prompt as its controls would: throws, takes a token
// out, picks the person's first token on the board, moves the whole stack.
// False when no person is being asked.
bool ResponderPersona(VentanaJuego& v);

} // namespace tesk::prueba
