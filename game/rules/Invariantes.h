#pragma once

// Checks that the rules layer, the token records, the walls and the seats
// agree.

#include "Declaraciones.h"

#include <string>

namespace tesk {

// Empty when the state is consistent, otherwise the first broken rule.
std::string ComprobarInvariantes(const EstadoJuego& juego);

} // namespace tesk
