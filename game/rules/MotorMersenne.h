#pragma once

// The 32-bit Mersenne Twister (the numbers of std::mt19937), made for the
// seeded games: it renews and tempers its 624 words a block at a time without
// a branch per word, where the library's engine takes a branch per word that
// goes either way at random and tempers one word per call.

#include <array>
#include <cstdint>

namespace tesk {

class MotorMersenne {
public:
    explicit MotorMersenne(std::uint32_t semilla);

    std::uint32_t operator()() {
        if (siguiente_ == kPalabras) Renovar();
        return salida_[siguiente_++];
    }

    // The next two numbers, the first in the low word: one test for both
    // while the block holds them.
    std::uint64_t DosSeguidos() {
        if (siguiente_ + 2 > kPalabras) {
            const std::uint64_t primero = (*this)();
            return primero | std::uint64_t{(*this)()} << 32;
        }
        const std::uint64_t dos = salida_[siguiente_] | std::uint64_t{salida_[siguiente_ + 1]} << 32;
        siguiente_ += 2;
        return dos;
    }

    // The next `cantidad` numbers without drawing them, or null when the
    // block does not hold that many; Saltar draws them.
    const std::uint32_t* Adelante(int cantidad) const {
        return siguiente_ + cantidad <= kPalabras ? &salida_[siguiente_] : nullptr;
    }
    void Saltar(int cantidad) { siguiente_ += cantidad; }

private:
    static constexpr int kPalabras = 624;
    static constexpr int kDesplazamiento = 397;

    // Renews the state and tempers all of it into `salida_`.
    void Renovar();

    std::array<std::uint32_t, kPalabras> estado_;
    std::array<std::uint32_t, kPalabras> salida_;
    int siguiente_ = kPalabras;
};

} // namespace tesk
