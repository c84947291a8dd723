#pragma once

// The interface texts as the game numbers them, in plain ints.

#include "kit/Manejo_de_Texto.h"

#include <cstdint>
#include <string>

namespace tesk {

// "Do you want to abort this game?": asked before New or an open drops a
// changed game.
inline constexpr int kTextoAbandonar = 45;

// Text `n` in the current language; every text number fits in 16 bits.
inline std::string TextoDe(int n) { return Texto(static_cast<std::int16_t>(n)); }

} // namespace tesk
