#include "MotorMersenne.h"

namespace tesk {

namespace {

// One word of the recurrence: the top bit of `a`, the low bits of `b`, and the
// word `lejos` places on.
constexpr std::uint32_t Siguiente(std::uint32_t a, std::uint32_t b, std::uint32_t lejos) {
    const std::uint32_t y = (a & 0x80000000u) | (b & 0x7fffffffu);
    return lejos ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
}

constexpr std::uint32_t Templar(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
}

} // namespace

MotorMersenne::MotorMersenne(std::uint32_t semilla) {
    estado_[0] = semilla;
    for (int i = 1; i < kPalabras; ++i) {
        const std::uint32_t anterior = estado_[i - 1];
        estado_[i] = 1812433253u * (anterior ^ (anterior >> 30)) + static_cast<std::uint32_t>(i);
    }
}

void MotorMersenne::Renovar() {
    // Three stretches, so that no index wraps inside a loop.
    int i = 0;
    for (; i < kPalabras - kDesplazamiento; ++i) {
        estado_[i] = Siguiente(estado_[i], estado_[i + 1], estado_[i + kDesplazamiento]);
    }
    for (; i < kPalabras - 1; ++i) {
        estado_[i] = Siguiente(estado_[i], estado_[i + 1], estado_[i + kDesplazamiento - kPalabras]);
    }
    estado_[kPalabras - 1] = Siguiente(estado_[kPalabras - 1], estado_[0], estado_[kDesplazamiento - 1]);
    for (int k = 0; k < kPalabras; ++k) salida_[k] = Templar(estado_[k]);
    siguiente_ = 0;
}

} // namespace tesk
