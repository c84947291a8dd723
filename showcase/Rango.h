#pragma once
// The value range of the slider and the spin control: `Value` between `Min`
// and `Max`, moved in steps of `SmallChange`. The slider's `SmallChange`
// never drops below 1, so a range of 0 or 1 can neither divide by zero nor
// stall; the spin control keeps a step below 1 that it is given and then
// takes values as they come.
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
// The slider's: rounded toward zero to a multiple of `SmallChange`, then
// kept in range.
void FijarValue(Rango& r, int32_t v);
// The slider's: kept when it is 1 or more and fits the range, otherwise half
// the range.
void FijarSmallChange(Rango& r, int32_t v);
// The spin control's: beyond an end it becomes that end; inside the range it
// is rounded toward zero to a multiple of a step of 1 or more, stopping at
// an end the rounding would pass, and taken as it is with a smaller step.
void FijarValueScroll(Rango& r, int32_t v);
// The spin control's: kept when it is not wider than the range, 0 or less
// included, otherwise half the range.
void FijarSmallChangeScroll(Rango& r, int32_t v);
// The nearest value inside the range.
int32_t Limitar(const Rango& r, int64_t v);
// `Value` moved by `pasos` steps, kept in range; true when it changed.
bool Avanzar(Rango& r, int32_t pasos);

}  // namespace tesk::showcase
