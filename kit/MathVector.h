#pragma once

// Pixel positions and sizes, and the small helpers every drawing routine of
// the kit and the game works through, so that all of them share one set of
// rounding and edge rules.
//
// A rectangle is two vectors: its top-left position and its size; both its
// far edges (position plus size) count as inside. Sums, differences and
// products that leave the signed 32-bit range throw std::overflow_error
// instead of wrapping.

#include "platform/WinTypes.h"

#include <cstdint>

namespace tesk {

struct Vector {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend constexpr bool operator==(Vector, Vector) = default;
};

struct RectResultado {
    bool Solapan = false;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Ancho = 0;
    std::int32_t Alto = 0;
    friend constexpr bool operator==(const RectResultado&, const RectResultado&) = default;
};

Vector CrearVector(std::int32_t X, std::int32_t Y);
Vector VectorCero();
Vector SumarVectores(Vector A, Vector B);
Vector RestarVectores(Vector A, Vector B);

// A coordinate to the nearest whole pixel, halves to even.
std::int32_t Redondear(float Valor);

// Each component times F, rounded to the nearest integer, halves to even.
Vector EscalarVector(float F, Vector V);

// The angle of the direction of V from the positive X axis towards the
// positive Y axis, in radians, as the decimal constants 3.1415927 and
// 6.2831854 give it; 0 for (0, 0).
float AnguloVector(Vector V);

bool PuntoEnRectangulo(Vector P, Vector Pos, Vector Tam);

// Modo 1: the union (bounding box); 2: the intersection (zeros when they do
// not overlap); any other: the overlap test only. Touching edges overlap.
RectResultado CombinarRectangulos(Vector PosA, Vector TamA, Vector PosB, Vector TamB, std::int32_t Modo);

// One block copy: from hdcOrigen at PosOrigen moved DesplazY down (the mask
// row of a frame lies below its image row) to hdcDestino at PosDestino.
win::BOOL CopiarBloque(win::HDC hdcDestino, Vector PosDestino, Vector Tam, win::HDC hdcOrigen, Vector PosOrigen,
                       win::DWORD Rop, std::int32_t DesplazY);

// Marks the window rectangle from Pos to Pos + Tam (far edges outside) for
// repainting, its background erased.
win::BOOL InvalidarRectangulo(win::HWND hWnd, Vector Pos, Vector Tam);

// The top-left of frame Cuadro in a strip of Columnas columns of frames of
// size Tam, numbered row by row from 0; with Doble every row of frames is two
// frame heights tall (images over masks). Columnas below 1 throws
// std::domain_error.
Vector PosicionCuadro(Vector Tam, std::int16_t Cuadro, std::int16_t Columnas, bool Doble);

} // namespace tesk
