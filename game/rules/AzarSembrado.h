#pragma once

// A repeatable source of die draws for headless games: the same seed plays
// the same games.

#include "MotorMersenne.h"
#include "VistaJuego.h"

#include <cstdint>

namespace tesk {

class AzarSembrado : public Azar {
public:
    explicit AzarSembrado(unsigned semilla) : motor_(semilla) {}

    // The numbers of std::uniform_real_distribution<double>(0, 1) over
    // std::mt19937 with the same seed: two 32-bit draws, low word first,
    // as one 64-bit number scaled by 2^-64. Written out because the
    // library's version goes through long double and a division, which cost
    // as much as a whole move of the rules. Each word is scaled on its own,
    // which is exact, so that one rounding addition gives the same number.
    double Uniforme() override {
        const std::uint64_t dos = motor_.DosSeguidos();
        const double bajo = static_cast<double>(static_cast<std::uint32_t>(dos)) * 0x1p-64;
        const double alto = static_cast<double>(static_cast<std::uint32_t>(dos >> 32)) * 0x1p-32;
        const double r = alto + bajo;
        // Past the last double below 1, the sum rounds up to 1.
        return r < 1.0 ? r : kJustoBajoUno;
    }

private:
    static constexpr double kJustoBajoUno = 0x1.fffffffffffffp-1;
    MotorMersenne motor_;
};

} // namespace tesk
