/*
 * Checks the board geometry functions against fixed expected numbers and against each other, with
 * no shared state between tests. One group pins the path: segment lengths in half squares,
 * segments chaining into a closed loop, rounding of points part way along a segment, and the
 * segment and offset of each track square. Another checks where exit and nest squares stand, the
 * board centre and which arm owns a square. The last group works on square outlines: each holds
 * its foot point, none leave the board or overlap, and neighbours along the path stay close.
 */
#include "game/geometry/GeometriaTablero.h"
#include "game/rules/TablasTablero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tesk {
namespace {

TEST(GeometriaTablero, SegmentLengthsInHalfSquares) {
    for (int tramo = 1; tramo <= kTramos; ++tramo) {
        // Only segments 3, 6, 9 and 12 are 4 half squares long; every other segment up to kTramos
        // must be 15.
        const bool corto = tramo == 3 || tramo == 6 || tramo == 9 || tramo == 12;
        EXPECT_EQ(LongitudTramo(tramo), corto ? 4 : 15) << "segment " << tramo;
    }
}

TEST(GeometriaTablero, EachSegmentEndsWhereTheNextBegins) {
    for (int tramo = 1; tramo <= 12; ++tramo) {
        // tramo % 12 + 1 wraps 12 back to 1, so the first twelve segments are checked as a closed
        // loop.
        const int siguiente = tramo % 12 + 1;
        EXPECT_EQ(PuntoEnTramo(tramo, 1.0f), PuntoEnTramo(siguiente, 0.0f)) << "segment " << tramo;
    }
}

TEST(GeometriaTablero, PointsAlongASegmentRoundHalfToEven) {
    struct Caso {
        int tramo;
        float fraccion;
        Punto esperado;
    };
    const Caso casos[] = {
        {2, 0.2f, {299, 155}},   // player 1 from square 10
        {2, 0.6f, {258, 126}},
        {12, 0.5f, {454, 120}},  // 453.5 and 119.5 both go up to the even neighbour
        {13, 0.0f, {439, 129}},
        {3, 0.5f, {184, 120}},   // 184.5 down to even, 119.5 up to even
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PuntoEnTramo(c.tramo, c.fraccion), c.esperado) << "segment " << c.tramo << " at " << c.fraccion;
}

TEST(GeometriaTablero, SquaresLieOnTheirSegments) {
    struct Caso {
        int casilla;
        int tramo;
        int desplazamiento;
    };
    // Offsets are in half squares, so squares 1 to 8 sit at offsets 0, 2, … 14 of segment 1 (8
    // gives (8 - 1) * 2 = 14).
    const Caso casos[] = {
        {1, 1, 0},   {8, 1, 14},   {9, 2, 1},    {16, 3, 0},   {17, 3, 2},   {18, 4, 0},
        {25, 4, 14}, {26, 5, 1},   {33, 6, 0},   {35, 7, 0},   {50, 9, 0},   {59, 10, 14},
        {60, 11, 1}, {67, 12, 0},  {68, 12, 2},  {69, 13, 0},  {76, 13, 14}, {77, 14, 0},
        {92, 15, 14}, {100, 16, 14},
    };
    for (const Caso& c : casos) {
        const LugarEnTramo lugar = LugarDeCasilla(c.casilla);
        EXPECT_EQ(lugar.Tramo, c.tramo) << "square " << c.casilla;
        EXPECT_EQ(lugar.Desplazamiento, c.desplazamiento) << "square " << c.casilla;
    }
}

TEST(GeometriaTablero, ExitSquaresAreWhereTheNestWalkEnds) {
    // Each player's exit square must match exactly the point stored after the first 16 entries of
    // kVectoresTramo.
    for (int jugador = 1; jugador <= kJugadores; ++jugador)
        EXPECT_EQ(PuntoCasilla(CasillaSalida(jugador)), kVectoresTramo[16 + jugador]) << "player " << jugador;
}

TEST(GeometriaTablero, NestSquaresStandOnTheirFootPoints) {
    // Nest squares start at 101, which maps to index 0 of kPuntosCasa.
    for (int casilla = 101; casilla <= kCasillas; ++casilla)
        EXPECT_EQ(PuntoCasilla(casilla), kPuntosCasa[casilla - 101]) << "square " << casilla;
}

TEST(GeometriaTablero, TheMiddleIsWhereTheInnerCornersCross) {
    const PuntoReal centro = CentroTablero();
    // EXPECT_DOUBLE_EQ needs the centre to come out exactly, not just close.
    EXPECT_DOUBLE_EQ(centro.X, 319.0);
    EXPECT_DOUBLE_EQ(centro.Y, 215.0);
}

TEST(GeometriaTablero, ArmsBelongToTheTeamsWhoseColumnTheyHold) {
    struct Caso {
        int casilla;
        int brazo;
    };
    // Arms cycle around the track: 1–8 give arm 1, 9–25 arm 2, 26–42 arm 3, 43–59 arm 4, then from
    // 60 arm 1 again.
    const Caso casos[] = {{1, 1}, {8, 1}, {9, 2}, {17, 2}, {25, 2}, {26, 3}, {34, 3}, {42, 3},
                          {43, 4}, {51, 4}, {59, 4}, {60, 1}, {68, 1}, {76, 1}, {84, 2}, {100, 4}};
    for (const Caso& c : casos) EXPECT_EQ(BrazoDeCasilla(c.casilla), c.brazo) << "square " << c.casilla;
}

TEST(GeometriaTablero, EveryFootPointLiesWellInsideItsOwnSquare) {
    for (int casilla = 1; casilla <= kCasillas; ++casilla) {
        const auto contorno = ContornoCasilla(casilla);
        const Punto pie = PuntoCasilla(casilla);
        EXPECT_TRUE(DentroDePoligono(contorno, {double(pie.X), double(pie.Y)}, 2.0)) << "square " << casilla;
    }
}

TEST(GeometriaTablero, SquaresNeverOverlapAndStayOnTheBoard) {
    std::vector<std::vector<PuntoReal>> contornos;
    for (int casilla = 1; casilla <= kCasillas; ++casilla) contornos.push_back(ContornoCasilla(casilla));
    for (const auto& contorno : contornos)
        for (const PuntoReal p : contorno) {
            EXPECT_GE(p.X, 0.0);
            EXPECT_LE(p.X, double(kAnchoTablero));
            EXPECT_GE(p.Y, 0.0);
            EXPECT_LE(p.Y, double(kAltoTablero));
        }
    // Sample the board on a fine grid: no point lies inside two squares.
    std::vector<int> cubiertas(kAnchoTablero * 2 * kAltoTablero * 2, 0);
    // Samples a half-pixel grid, kAnchoTablero * 2 by kAltoTablero * 2 cells, stored row by row;
    // each outline only scans its own bounding box.
    for (const auto& contorno : contornos) {
        double minX = kAnchoTablero, minY = kAltoTablero, maxX = 0, maxY = 0;
        for (const PuntoReal p : contorno) {
            minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
            minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
        }
        // Coordinates times 2, truncated, give the grid cells; a cell is tested at its centre,
        // e.g. i = 20 samples x = 10.25.
        for (int j = int(minY * 2); j <= int(maxY * 2) && j < kAltoTablero * 2; ++j)
            for (int i = int(minX * 2); i <= int(maxX * 2) && i < kAnchoTablero * 2; ++i)
                if (DentroDePoligono(contorno, {(i + 0.5) / 2, (j + 0.5) / 2}, 0.1)) {
                    // The count for a cell must never pass 1; ASSERT stops the test at the first
                    // cell two outlines share.
                    ASSERT_EQ(++cubiertas[j * kAnchoTablero * 2 + i], 1) << "at " << i / 2.0 << ", " << j / 2.0;
                }
    }
}

TEST(GeometriaTablero, NeighbouringSquaresOfThePathAreClose) {
    auto distancia = [](int a, int b) {
        const Punto d = PuntoCasilla(a) - PuntoCasilla(b);
        return std::hypot(double(d.X), double(d.Y));
    };
    for (int casilla = 1; casilla <= kUltimaCasillaPista; ++casilla) {
        // casilla % kUltimaCasillaPista + 1 pairs the last track square with square 1.
        const double d = distancia(casilla, casilla % kUltimaCasillaPista + 1);
        EXPECT_GT(d, 8.0) << "square " << casilla;
        EXPECT_LT(d, 45.0) << "square " << casilla;
    }
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        // Each player's entry square must also be close to the first square of its column, and so
        // must each column square to the next, up to the goal.
        EXPECT_LT(distancia(kEntradas[jugador], PrimeraCasillaColumna(jugador)), 25.0) << "player " << jugador;
        for (int casilla = PrimeraCasillaColumna(jugador); casilla < CasillaMeta(jugador); ++casilla)
            EXPECT_LT(distancia(casilla, casilla + 1), 25.0) << "square " << casilla;
    }
}

} // namespace
} // namespace tesk
