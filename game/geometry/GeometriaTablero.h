#pragma once

// The pixel geometry of the board picture (640 x 442): the sixteen straight
// segments of the path, the point a token stands on along them, the foot
// point of every square 1-116, and the outline drawn for every square.
// The content generator draws the board from it and the animation engine
// moves the tokens along it, so every token lands on a drawn square.

#include "game/rules/Punto.h"

#include <vector>

namespace tesk {

constexpr int kTramos = 16;
constexpr int kAnchoTablero = 640;
constexpr int kAltoTablero = 442;

// A point with a fraction, for outlines.
struct PuntoReal {
    double X = 0.0;
    double Y = 0.0;
};

// Round to the nearest integer, a half going to the even neighbour.
int RedondearPar(double valor);

// Length of segment k (1-16) in half squares: 15 for the long edges and
// the home columns, 4 for the short edges and the closing edge.
int LongitudTramo(int tramo);

// Start point and vector of segment k (1-16).
Punto OrigenTramo(int tramo);
Punto VectorTramo(int tramo);

// The pixel at fraction f of segment k, each coordinate computed in double
// precision from the 32-bit fraction and rounded half to even.
Punto PuntoEnTramo(int tramo, float fraccion);

// Where a token landing on square s (1-100) stands: its segment and its
// offset in half squares from the segment's start.
struct LugarEnTramo {
    int Tramo = 0;
    int Desplazamiento = 0;
};
LugarEnTramo LugarDeCasilla(int casilla);

// Foot point of a token standing on square s (1-116).
Punto PuntoCasilla(int casilla);

// The player (1-4) whose arm of the cross holds square s (1-100); the arm
// of player p also holds its home column and goal.
int BrazoDeCasilla(int casilla);

// The middle of the board, where the four goals meet.
PuntoReal CentroTablero();

// Outline of square s (1-116) as a convex polygon: a cell of the track or a
// home column, a goal triangle, or the ellipse of a nest square.
std::vector<PuntoReal> ContornoCasilla(int casilla);

// Whether a point lies inside a convex polygon, at least `margen` pixels
// from every edge.
bool DentroDePoligono(const std::vector<PuntoReal>& poligono, PuntoReal punto, double margen = 0.0);

} // namespace tesk
