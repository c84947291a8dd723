#pragma once

#include <cstdint>

namespace tesk {

// A pixel position or size on the board picture. The rules keep token places
// in it so that they stay free of the drawing kit; the view converts it.
struct Punto {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend constexpr Punto operator+(Punto a, Punto b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Punto operator-(Punto a, Punto b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr bool operator==(Punto a, Punto b) = default;
};

} // namespace tesk
