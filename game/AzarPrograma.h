#pragma once

// The die's random numbers in the running program: the run time's generator,
// seeded from the clock when the main window loads.

#include "game/rules/VistaJuego.h"
#include "platform/Random.h"

namespace tesk {

class AzarPrograma final : public Azar {
public:
    double Uniforme() override { return platform::Rnd(); }
};

} // namespace tesk
