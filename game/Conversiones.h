#pragma once

// The rules keep pixel places as Punto, free of the drawing kit; the view
// draws with the kit's Vector.

#include "game/rules/Punto.h"
#include "kit/MathVector.h"

namespace tesk {

inline Vector AVector(Punto p) { return {p.X, p.Y}; }
inline Punto APunto(Vector v) { return {v.X, v.Y}; }

} // namespace tesk
