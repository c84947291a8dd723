#pragma once

// A repeatable source of die draws for headless games: the same seed plays
// the same games.

#include "VistaJuego.h"

#include <random>

namespace tesk {

class AzarSembrado : public Azar {
public:
    explicit AzarSembrado(unsigned semilla) : motor_(semilla) {}
    double Uniforme() override { return std::uniform_real_distribution<double>(0.0, 1.0)(motor_); }

private:
    std::mt19937 motor_;
};

} // namespace tesk
