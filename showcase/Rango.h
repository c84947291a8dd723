#pragma once
// The value range of the slider and the spin control: `Value` between `Min`
// and `Max`, moved in steps of `SmallChange`. `SmallChange` never drops
// below 1, so a range of 0 or 1 can neither divide by zero nor stall.
#include <cstdint>

namespace tesk::showcase {

struct Rango {
    int32_t Min = 0;
    int32_t Max = 100;
    int32_t Value = 50;
    int32_t SmallChange = 5;
};

// A new maximum; the minimum and the value follow it down, and a step wider
// than the range becomes half of it.
void FijarMax(Rango& r, int32_t v);
// A new minimum, mirroring FijarMax.
void FijarMin(Rango& r, int32_t v);
// Rounded toward zero to a multiple of `SmallChange`, then kept in range.
void FijarValue(Rango& r, int32_t v);
// Kept when it fits the range, otherwise half the range.
void FijarSmallChange(Rango& r, int32_t v);
// The nearest value inside the range.
int32_t Limitar(const Rango& r, int64_t v);
// `Value` moved by `pasos` steps, kept in range; true when it changed.
bool Avanzar(Rango& r, int32_t pasos);

}  // namespace tesk::showcase
