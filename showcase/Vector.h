#pragma once
// Integer vectors and the rectangle relation the showcase program uses for
// every position, size and clip of its pictures and controls.
#include <cstdint>

namespace tesk::showcase {

struct Vector {
    int32_t X = 0;
    int32_t Y = 0;
};

// The overlap flag, then the combined rectangle (meaningful only for a union,
// or for an intersection that overlaps).
struct ResultadoAreas {
    bool Solapan = false;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Ancho = 0;
    int32_t Alto = 0;
};

inline constexpr int kModoUnion = 1;
inline constexpr int kModoInterseccion = 2;

Vector ConstruirVector(int32_t x, int32_t y);
Vector SumarVectorNuevo(Vector a, Vector b);
void SumarVectorEn(Vector& a, Vector b);
Vector RestarVectorNuevo(Vector a, Vector b);
void RestarVectorEn(Vector& a, Vector b);
bool VectoresIguales(Vector a, Vector b);
bool VectoresDistintos(Vector a, Vector b);
// Components are truncated toward zero.
Vector MultiplicarVector(double k, Vector v);
Vector DividirVector(Vector v, double k);
int32_t ProductoEscalar(Vector a, Vector b);
// Top-left of a frame in a strip of frames laid out in columns; with mask
// rows every row of frames is followed by its mask row.
Vector CalcularPosicionCuadro(int32_t anchoCuadro, int32_t altoCuadro, uint32_t cuadro,
                              uint32_t columnas, bool filasMascara);
// Rectangles that only touch overlap (with a width or height of 0).
ResultadoAreas CombinarAreas(int32_t x1, int32_t y1, int32_t w1, int32_t h1,
                             int32_t x2, int32_t y2, int32_t w2, int32_t h2, int modo);

}  // namespace tesk::showcase
