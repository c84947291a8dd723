#pragma once

// A set of board squares 0-127, one bit each: joining two sets and asking
// for a square take no branch.

#include <cstdint>

namespace tesk {

class ConjuntoCasillas {
public:
    // Adds the squares desde-hasta (none when hasta < desde).
    constexpr void Agregar(int desde, int hasta) {
        for (int s = desde < 0 ? 0 : desde; s <= hasta && s < 128; ++s) bits_[s / 64] |= std::uint64_t{1} << (s % 64);
    }
    constexpr void Unir(const ConjuntoCasillas& otro) {
        bits_[0] |= otro.bits_[0];
        bits_[1] |= otro.bits_[1];
    }
    // `s` is a square 0-127.
    constexpr bool Contiene(int s) const { return ((bits_[(s >> 6) & 1] >> (s & 63)) & 1) != 0; }

private:
    std::uint64_t bits_[2] = {};
};

} // namespace tesk
