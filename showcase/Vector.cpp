/*
 * Provides integer vector arithmetic, frame placement within a strip, and the union or
 * intersection of two rectangles. Sums, differences and products are taken in 64 bits and narrowed
 * back to 32. Scaling goes through double and truncates toward zero. CombinarAreas classes each of
 * the first rectangle's edges against the second's span to decide both overlap and the combined
 * edges.
 */
#include "Vector.h"

#include <cmath>

namespace tesk::showcase {

namespace {

// Class of a coordinate against a span: 0 before it, 1 on it (ends
// included), 2 after it. Worked in 64 bits so no sum can overflow.
int Clase(int64_t v, int64_t inicio, int64_t largo)
{
    if (v < inicio) return 0;
    if (v > inicio + largo) return 2;
    return 1;
}

int32_t Truncar(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

}  // namespace

Vector ConstruirVector(int32_t x, int32_t y) { return {x, y}; }

Vector SumarVectorNuevo(Vector a, Vector b) { SumarVectorEn(a, b); return a; }

void SumarVectorEn(Vector& a, Vector b)
{
    // Added in 64 bits, then narrowed to 32 bits.
    a.X = static_cast<int32_t>(int64_t{a.X} + b.X);
    a.Y = static_cast<int32_t>(int64_t{a.Y} + b.Y);
}

Vector RestarVectorNuevo(Vector a, Vector b) { RestarVectorEn(a, b); return a; }

void RestarVectorEn(Vector& a, Vector b)
{
    a.X = static_cast<int32_t>(int64_t{a.X} - b.X);
    a.Y = static_cast<int32_t>(int64_t{a.Y} - b.Y);
}

bool VectoresIguales(Vector a, Vector b) { return a.X == b.X && a.Y == b.Y; }

bool VectoresDistintos(Vector a, Vector b) { return !VectoresIguales(a, b); }

// Truncation goes toward zero on both signs: 1.5 times (3, -3) gives (4, -4).
Vector MultiplicarVector(double k, Vector v) { return {Truncar(v.X * k), Truncar(v.Y * k)}; }

Vector DividirVector(Vector v, double k) { return {Truncar(v.X / k), Truncar(v.Y / k)}; }

int32_t ProductoEscalar(Vector a, Vector b)
{
    return static_cast<int32_t>(int64_t{a.X} * b.X + int64_t{a.Y} * b.Y);
}

Vector CalcularPosicionCuadro(int32_t anchoCuadro, int32_t altoCuadro, uint32_t cuadro,
                              uint32_t columnas, bool filasMascara)
{
    // With zero columns, the origin is returned rather than dividing by zero.
    if (columnas == 0) return {0, 0};
    // For example, frame 5 of 3 columns with 40 by 24 frames and mask rows is in column 2 and row
    // 1, so it starts at (80, 48).
    const int64_t columna = cuadro % columnas;
    const int64_t fila = cuadro / columnas;
    return {static_cast<int32_t>(columna * anchoCuadro),
            static_cast<int32_t>(fila * (filasMascara ? 2 : 1) * altoCuadro)};
}

ResultadoAreas CombinarAreas(int32_t x1, int32_t y1, int32_t w1, int32_t h1,
                             int32_t x2, int32_t y2, int32_t w2, int32_t h2, int modo)
{
    const int64_t fin1X = int64_t{x1} + w1;
    const int64_t fin1Y = int64_t{y1} + h1;
    const int64_t fin2X = int64_t{x2} + w2;
    const int64_t fin2Y = int64_t{y2} + h2;
    ResultadoAreas r;
    // The rectangles overlap when, on each axis, the first one's end is not before the second's
    // start and its start is not after the second's end. Edges that only touch still count.
    r.Solapan = Clase(fin1X, x2, w2) != 0 && Clase(x1, x2, w2) != 2 &&
                Clase(fin1Y, y2, h2) != 0 && Clase(y1, y2, h2) != 2;
    // An intersection is filled in only when the rectangles overlap; otherwise its fields stay 0.
    if (modo == kModoInterseccion && r.Solapan) {
        // Each edge is the first rectangle's edge when it lies inside the second's span, else the
        // second's. For example, spans 10..30 and 20..40 give 20..30, 10 wide.
        const int64_t x = Clase(x1, x2, w2) != 0 ? x1 : x2;
        const int64_t y = Clase(y1, y2, h2) != 0 ? y1 : y2;
        const int64_t finX = Clase(fin1X, x2, w2) != 2 ? fin1X : fin2X;
        const int64_t finY = Clase(fin1Y, y2, h2) != 2 ? fin1Y : fin2Y;
        r.X = static_cast<int32_t>(x);
        r.Y = static_cast<int32_t>(y);
        r.Ancho = static_cast<int32_t>(finX - x);
        r.Alto = static_cast<int32_t>(finY - y);
    } else if (modo == kModoUnion) {
        // The mirror of the intersection's rule. For spans 10..30 and 20..40 this gives 10..40, 30
        // wide; a first rectangle wholly inside the second gives the second.
        const int64_t x = Clase(x1, x2, w2) != 0 ? x2 : x1;
        const int64_t y = Clase(y1, y2, h2) != 0 ? y2 : y1;
        const int64_t finX = Clase(fin1X, x2, w2) != 2 ? fin2X : fin1X;
        const int64_t finY = Clase(fin1Y, y2, h2) != 2 ? fin2Y : fin1Y;
        r.X = static_cast<int32_t>(x);
        r.Y = static_cast<int32_t>(y);
        r.Ancho = static_cast<int32_t>(finX - x);
        r.Alto = static_cast<int32_t>(finY - y);
    }
    return r;
}

}  // namespace tesk::showcase
