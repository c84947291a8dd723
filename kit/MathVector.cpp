/*
 * Integer vector helpers compute in double and pass every result through Checked, so overflow
 * throws instead of wrapping. CombinarRectangulos classifies each edge of A against B's span on
 * that axis with Clase, and Combinar picks the start and end of the union or intersection from
 * those classes. The drawing wrappers take vectors and call the GDI block copy and invalidation
 * routines.
 */
#include "kit/MathVector.h"

#include "platform/Gdi.h"
#include "platform/Window.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace tesk {

namespace {

constexpr double kPi = 3.1415927;
constexpr double kDosPi = 6.2831854;

// The negated test also rejects NaN. The conversion truncates toward zero.
std::int32_t Checked(double value, const char* what) {
    if (!(value >= double(std::numeric_limits<std::int32_t>::min()) &&
          value <= double(std::numeric_limits<std::int32_t>::max())))
        throw std::overflow_error(std::string(what) + ": overflow");
    return std::int32_t(value);
}

// Two 32-bit values always add exactly in double.
std::int32_t Sum(std::int32_t a, std::int32_t b, const char* what) { return Checked(double(a) + double(b), what); }

// 0 before the span, 2 after its end, 1 on it (ends included).
int Clase(std::int32_t borde, std::int32_t inicio, std::int32_t largo) {
    // For a span starting at 10 with length 5: 9 gives 0, 10 to 15 give 1, 16 gives 2.
    if (borde < inicio) return 0;
    if (borde > Sum(inicio, largo, "CombinarRectangulos")) return 2;
    return 1;
}

struct Eje {
    std::int32_t posicion = 0;
    std::int32_t largo = 0;
};

// One axis of the union (Modo 1) or the intersection (Modo 2).
Eje Combinar(std::int32_t posA, std::int32_t largoA, std::int32_t posB, std::int32_t largoB, int claseInicio,
             int claseFin, std::int32_t modo) {
    const std::int32_t finA = Sum(posA, largoA, "CombinarRectangulos");
    const std::int32_t finB = Sum(posB, largoB, "CombinarRectangulos");
    Eje eje;
    if (modo == 1) {
        // Union: A's start if A starts before B, else B's; A's end if it lies past B's end. For A
        // x 0 length 10 and B x 5 length 10, this gives 0 and 15, length 15.
        eje.posicion = claseInicio == 0 ? posA : posB;
        eje.largo = Sum(claseFin == 2 ? finA : finB, -eje.posicion, "CombinarRectangulos");
    } else {
        // Intersection: the later start and the earlier end. For the same A and B, this gives 5
        // and 10, length 5.
        eje.posicion = claseInicio == 0 ? posB : posA;
        eje.largo = Sum(claseFin == 2 ? finB : finA, -eje.posicion, "CombinarRectangulos");
    }
    return eje;
}

} // namespace

Vector CrearVector(std::int32_t X, std::int32_t Y) { return {X, Y}; }

Vector VectorCero() { return {}; }

Vector SumarVectores(Vector A, Vector B) { return {Sum(A.X, B.X, "SumarVectores"), Sum(A.Y, B.Y, "SumarVectores")}; }

Vector RestarVectores(Vector A, Vector B) {
    return {Checked(double(A.X) - double(B.X), "RestarVectores"), Checked(double(A.Y) - double(B.Y), "RestarVectores")};
}

// nearbyint in the default mode rounds halves to even, so 2.5 gives 2 and 3.5 gives 4.
std::int32_t Redondear(float Valor) { return std::int32_t(std::nearbyint(Valor)); }

Vector EscalarVector(float F, Vector V) {
    // nearbyint rounds halves to even in the default rounding mode.
    return {Checked(std::nearbyint(double(V.X) * double(F)), "EscalarVector"),
            Checked(std::nearbyint(double(V.Y) * double(F)), "EscalarVector")};
}

float AnguloVector(Vector V) {
    if (V.X == 0) {
        if (V.Y > 0) return float(kPi / 2);
        if (V.Y < 0) return float(9.4247781 / 2);
        return 0.0f;
    }
    // The angle to the X axis is taken from absolute values, then the quadrant picks the result.
    // For example, (-1,1) gives π/4, so π - π/4.
    const double a = float(std::atan(std::fabs(double(V.Y)) / std::fabs(double(V.X))));
    if (V.X > 0) return float(V.Y >= 0 ? a : kDosPi - a);
    return float(V.Y >= 0 ? kPi - a : a + kPi);
}

bool PuntoEnRectangulo(Vector P, Vector Pos, Vector Tam) {
    return Pos.X <= P.X && P.X <= Sum(Pos.X, Tam.X, "PuntoEnRectangulo") && Pos.Y <= P.Y &&
           P.Y <= Sum(Pos.Y, Tam.Y, "PuntoEnRectangulo");
}

RectResultado CombinarRectangulos(Vector PosA, Vector TamA, Vector PosB, Vector TamB, std::int32_t Modo) {
    const int izquierdo = Clase(PosA.X, PosB.X, TamB.X);
    const int derecho = Clase(Sum(PosA.X, TamA.X, "CombinarRectangulos"), PosB.X, TamB.X);
    const int superior = Clase(PosA.Y, PosB.Y, TamB.Y);
    const int inferior = Clase(Sum(PosA.Y, TamA.Y, "CombinarRectangulos"), PosB.Y, TamB.Y);
    RectResultado resultado;
    // Edges that touch count as overlapping.
    resultado.Solapan = izquierdo < 2 && superior < 2 && derecho > 0 && inferior > 0;
    // Modo 2 without overlap returns zeros; modes other than 1 and 2 fill only Solapan.
    if (Modo != 1 && !(Modo == 2 && resultado.Solapan)) return resultado;
    const Eje x = Combinar(PosA.X, TamA.X, PosB.X, TamB.X, izquierdo, derecho, Modo);
    const Eje y = Combinar(PosA.Y, TamA.Y, PosB.Y, TamB.Y, superior, inferior, Modo);
    resultado.X = x.posicion;
    resultado.Ancho = x.largo;
    resultado.Y = y.posicion;
    resultado.Alto = y.largo;
    return resultado;
}

win::BOOL CopiarBloque(win::HDC hdcDestino, Vector PosDestino, Vector Tam, win::HDC hdcOrigen, Vector PosOrigen,
                       win::DWORD Rop, std::int32_t DesplazY) {
    return win::BitBlt(hdcDestino, PosDestino.X, PosDestino.Y, Tam.X, Tam.Y, hdcOrigen, PosOrigen.X,
                       Sum(PosOrigen.Y, DesplazY, "CopiarBloque"), Rop);
}

win::BOOL InvalidarRectangulo(win::HWND hWnd, Vector Pos, Vector Tam) {
    // The rectangle's right and bottom are Pos + Tam; the window RECT excludes them.
    const win::RECT area{Pos.X, Pos.Y, Sum(Pos.X, Tam.X, "InvalidarRectangulo"),
                         Sum(Pos.Y, Tam.Y, "InvalidarRectangulo")};
    return win::InvalidateRect(hWnd, &area, win::TRUE);
}

Vector PosicionCuadro(Vector Tam, std::int16_t Cuadro, std::int16_t Columnas, bool Doble) {
    if (Columnas < 1) throw std::domain_error("PosicionCuadro: Columnas must be at least 1");
    // With 4 columns, frame 6 and a 16x16 size, column 2 and row 1 give (32,16), or (32,32) with
    // Doble.
    const double fila = double(Cuadro / Columnas); // truncated toward zero
    return {Checked(double(Cuadro % Columnas) * Tam.X, "PosicionCuadro"),
            Checked(fila * Tam.Y * (Doble ? 2 : 1), "PosicionCuadro")};
}

} // namespace tesk
