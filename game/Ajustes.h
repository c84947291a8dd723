#pragma once

// The game's own section of the settings file.

#include "kit/Modulo_Basico.h"

#include <string>

namespace tesk {

// Writes one setting of the game; a settings file that cannot be written is
// reported on standard error, and the game goes on.
void EscribirAjuste(const std::string& clave, const ValorIni& valor);

} // namespace tesk
