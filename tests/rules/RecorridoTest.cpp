/*
 * Tests the walk of a throw. CalcularRecorrido returns the square a token ends on and fills a list
 * of animation points (Pos, Tipo) plus two flags, blocked and entered-its-column. Table cases pin
 * single board situations. A sweep holds it to CalcularRecorridoPasoAPaso and to CalcularDestino
 * across players, wall layouts, start squares and throws. The remaining tests check the bend
 * points of forward steps and of steps back after a wall against hand-written square tables. A
 * wall is placed by writing its owner into Barreras[k][1] of every slot whose square
 * Barreras[k][0] matches.
 */
#include "game/rules/Declaraciones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tesk {
namespace {

// A square that matches no wall slot silently gets no wall.
struct Muro {
    int jugador;
    int casilla;
};

// puntos lists the expected points in order; within these tests, bends are points of Tipo 4 and a
// bounce is a Tipo 3 point half a square short of the wall.
struct CasoRecorrido {
    const char* nombre;
    int jugador;
    int casilla;
    int dado;
    std::vector<Muro> muros;
    int destino;
    std::vector<PuntoRecorrido> puntos;
    bool bloqueado;
    bool entraColumna;
};

class RecorridoTest : public ::testing::TestWithParam<CasoRecorrido> {};

TEST_P(RecorridoTest, EndsWhereTheBoardSays) {
    const CasoRecorrido& caso = GetParam();
    EstadoJuego juego;
    // PrepararTablasFijas fills the fixed tables, including each wall slot's square in
    // Barreras[k][0], before the owners are written.
    juego.PrepararTablasFijas();
    juego.ValorDado = caso.dado;
    for (const Muro& m : caso.muros) {
        for (int k = 1; k <= kSlotsMuralla; ++k) {
            if (juego.Barreras[k][0] == m.casilla) juego.Barreras[k][1] = m.jugador;
        }
    }
    std::array<PuntoRecorrido, kMaxPuntos> puntos{};
    // numPuntos starts at 0, so the walk writes its points from the front of the list;
    // AppendsToAListThatHoldsPointsAlready covers a non-zero start.
    int numPuntos = 0;
    bool bloqueado = false;
    bool entra = false;

    EXPECT_EQ(CalcularRecorrido(juego, caso.jugador, caso.casilla, puntos, numPuntos, bloqueado, entra), caso.destino);
    ASSERT_EQ(numPuntos, static_cast<int>(caso.puntos.size()));
    for (int i = 0; i < numPuntos; ++i) {
        // Pos is a float that can sit on a half square, so it is compared as a float.
        EXPECT_FLOAT_EQ(puntos[i].Pos, caso.puntos[i].Pos) << "point " << i;
        EXPECT_EQ(puntos[i].Tipo, caso.puntos[i].Tipo) << "point " << i;
    }
    EXPECT_EQ(bloqueado, caso.bloqueado);
    EXPECT_EQ(entra, caso.entraColumna);
}

// WallBouncesBack, traced: from 9 a five takes 10 and 11, spends its third step against player 2's
// wall on 12 (the 11.5 point, with blocked set), and walks its last two steps back to 9.
// WallStopsAOne is the same hit with nothing left to walk back. A six walks through the same wall
// (SixPassesWalls), and a wall of the mover's own team never bounces it.
INSTANTIATE_TEST_SUITE_P(
    Walks, RecorridoTest,
    ::testing::Values(
        CasoRecorrido{"WallStopsAOne", 1, 11, 1, {{2, 12}}, 11, {{11.5f, 3}}, true, false},
        CasoRecorrido{"WallBouncesBack", 1, 9, 5, {{2, 12}}, 9, {{11.5f, 3}}, true, false},
        CasoRecorrido{"SixPassesWalls", 1, 9, 6, {{2, 12}}, 15, {}, false, false},
        CasoRecorrido{"BendOutAndBack", 3, 15, 5, {{2, 17}}, 13, {{16, 4}, {16.5f, 3}, {16, 4}}, true, false},
        CasoRecorrido{"IntoOwnColumn", 1, 66, 4, {}, 70, {{67, 4}, {69, 1}}, false, true},
        CasoRecorrido{"AcrossSixtyEight", 2, 66, 5, {}, 3, {{67, 4}, {1, 4}}, false, false},
        CasoRecorrido{"BendThenColumn", 2, 15, 6, {}, 80, {{16, 4}, {77, 1}}, false, true},
        CasoRecorrido{"GoalBounce", 2, 82, 4, {}, 82, {{84.5f, 3}}, false, false},
        CasoRecorrido{"GoalBounceFromColumn", 4, 97, 5, {}, 98, {{100.5f, 3}}, false, false},
        CasoRecorrido{"OwnWallNeverBounces", 2, 11, 2, {{2, 12}}, 13, {}, false, false},
        CasoRecorrido{"OnlyFirstWallCounts", 1, 10, 5, {{2, 12}, {3, 17}}, 8, {{11.5f, 3}, {8.5f, 4}}, true, false},
        CasoRecorrido{"StartOnEntryEntersAtOnce", 2, 17, 1, {{3, 17}}, 77, {{77, 1}}, false, true},
        CasoRecorrido{"BendBehindEndsOnCorner", 1, 14, 2, {}, 16, {}, false, false},
        CasoRecorrido{"ExactlyToGoal", 1, 72, 4, {}, 76, {}, false, false},
        CasoRecorrido{"ZeroThrowStays", 1, 30, 0, {}, 30, {}, false, false}),
    [](const auto& p) { return std::string(p.param.nombre); });

// Every walk of every player from every square of its route, with walls of
// nobody, its own team or another on each slot, stays on that player's route
// and records at most three points; it is the walk taken square by square,
// and the walk without points ends on the same square with the same flags.
TEST(RecorridoBarrido, StaysOnTheRouteWithAtMostThreePoints) {
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        // A player's route is the shared track plus its own column squares, up to and including
        // its goal.
        auto enRuta = [&](int s) { return EsPista(s) || (s >= PrimeraCasillaColumna(jugador) && s <= CasillaMeta(jugador)); };
        // Three possible owners for each slot: nobody, the walker's own team, or the next seat,
        // wrapping from 4 back to 1.
        const std::array<int, 3> dueños{0, jugador, (jugador % 4) + 1};
        // Every eleventh layout, 0, 11, 22 … 6556, so 597 of the 3^8 ways to give eight slots one
        // of three owners.
        for (int patron = 0; patron < 6561; patron += 11) {
            // Base-3 digits of patron, lowest first, give each slot its owner: 11 is 102 in base
            // 3, so slot 1 gets the other team, slot 2 nobody and slot 3 the walker's own team.
            // Once resto reaches 0, any further slot gets no wall.
            for (int k = 1, resto = patron; k <= kSlotsMuralla; ++k, resto /= 3) juego.Barreras[k][1] = dueños[resto % 3];
            for (int casilla = 1; casilla <= kUltimaCasillaColumna; ++casilla) {
                // Start squares off the route, and the goal, are left out.
                if (!enRuta(casilla) || casilla == CasillaMeta(jugador)) continue;
                // Throws from 0 to 6, so the zero throw is swept too.
                for (int dado = 0; dado <= 6; ++dado) {
                    juego.ValorDado = dado;
                    // gtest evaluates what is streamed into an assertion only when it fails, so
                    // this message is built only for a failing walk.
                    const auto donde = [&] { return ::testing::Message() << jugador << " from " << casilla << " throw " << dado << " walls " << patron; };
                    std::array<PuntoRecorrido, kMaxPuntos> puntos{};
                    int numPuntos = 0;
                    bool bloqueado = false;
                    bool entra = false;
                    // The walk under test; the two walks below must agree with it.
                    const int destino = CalcularRecorrido(juego, jugador, casilla, puntos, numPuntos, bloqueado, entra);
                    ASSERT_TRUE(enRuta(destino)) << donde();
                    ASSERT_LE(numPuntos, 3) << donde();

                    std::array<PuntoRecorrido, kMaxPuntos> pasos{};
                    int numPasos = 0;
                    bool bloqueadoPasos = false;
                    bool entraPasos = false;
                    // Square by square, the walk must give the same destination, the same points
                    // in the same order and the same flags.
                    ASSERT_EQ(CalcularRecorridoPasoAPaso(juego, jugador, casilla, pasos, numPasos, bloqueadoPasos, entraPasos), destino) << donde();
                    ASSERT_EQ(numPasos, numPuntos) << donde();
                    for (int i = 0; i < numPuntos; ++i) {
                        ASSERT_EQ(pasos[i].Pos, puntos[i].Pos) << donde() << " point " << i;
                        ASSERT_EQ(pasos[i].Tipo, puntos[i].Tipo) << donde() << " point " << i;
                    }
                    ASSERT_EQ(bloqueadoPasos, bloqueado) << donde();
                    ASSERT_EQ(entraPasos, entra) << donde();

                    bool bloqueadoSinPuntos = false;
                    bool entraSinPuntos = false;
                    // CalcularDestino keeps no point list; only the end square and the two flags
                    // can be compared.
                    ASSERT_EQ(CalcularDestino(juego, jugador, casilla, bloqueadoSinPuntos, entraSinPuntos), destino) << donde();
                    ASSERT_EQ(bloqueadoSinPuntos, bloqueado) << donde();
                    ASSERT_EQ(entraSinPuntos, entra) << donde();
                }
            }
        }
    }
}

// A walk appended to a list that already holds points keeps what fits, as
// the walk taken square by square does.
TEST(RecorridoBarrido, AppendsToAListThatHoldsPointsAlready) {
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    juego.ValorDado = 6;
    // yaHay runs up to kMaxPuntos inclusive, so the last round starts with a full list where
    // nothing more fits.
    for (int yaHay = 0; yaHay <= kMaxPuntos; ++yaHay) {
        std::array<PuntoRecorrido, kMaxPuntos> puntos{};
        std::array<PuntoRecorrido, kMaxPuntos> pasos{};
        // Both counts start at yaHay, so the new points are written after the existing entries.
        int numPuntos = yaHay;
        int numPasos = yaHay;
        bool bloqueado = false;
        bool entra = false;
        // From 15 a six turns a bend and enters the column: two points.
        CalcularRecorrido(juego, 2, 15, puntos, numPuntos, bloqueado, entra);
        CalcularRecorridoPasoAPaso(juego, 2, 15, pasos, numPasos, bloqueado, entra);
        ASSERT_EQ(numPuntos, numPasos) << yaHay;
        // Two new points, cut at the list's size: with yaHay = kMaxPuntos - 1 only the first of
        // the two is kept.
        EXPECT_EQ(numPuntos, std::min(yaHay + 2, kMaxPuntos)) << yaHay;
        // Only the appended entries are compared; those before yaHay are untouched zeros in both
        // lists.
        for (int i = yaHay; i < numPuntos; ++i) {
            EXPECT_EQ(puntos[i].Pos, pasos[i].Pos) << yaHay << " point " << i;
            EXPECT_EQ(puntos[i].Tipo, pasos[i].Tipo) << yaHay << " point " << i;
        }
    }
}

// The squares a step records a bend from: forward, and backward after a
// bounce off a wall.
constexpr std::array<int, 12> kEsquinasAdelante{1, 8, 16, 18, 25, 33, 35, 42, 50, 52, 59, 67};
// Differs from the forward table only where a bend's square is one further along: 9, 26, 43 and 60
// instead of 8, 25, 42 and 59.
constexpr std::array<int, 12> kEsquinasAtras{1, 9, 16, 18, 26, 33, 35, 43, 50, 52, 60, 67};

// The k-th square of either table maps to kEsquinas[k + 1]; 0.0f is the no-bend answer the callers
// test for.
float EsquinaDesde(const std::array<int, 12>& casillas, int c) {
    for (std::size_t k = 0; k < casillas.size(); ++k) {
        if (casillas[k] == c) return kEsquinas[k + 1];
    }
    return 0.0f;
}

// Writes ValorDado into the caller's juego, so walls the caller has set stay in force, and returns
// only the points that were filled.
std::vector<PuntoRecorrido> Recorrido(EstadoJuego& juego, int jugador, int casilla, int dado) {
    juego.ValorDado = dado;
    std::array<PuntoRecorrido, kMaxPuntos> puntos{};
    int numPuntos = 0;
    bool bloqueado = false;
    bool entra = false;
    CalcularRecorrido(juego, jugador, casilla, puntos, numPuntos, bloqueado, entra);
    return {puntos.begin(), puntos.begin() + numPuntos};
}

// An ASSERT inside a void helper returns only from the helper: on a size mismatch the points are
// not compared, but the caller's loop goes on.
void EsperarPuntos(const std::vector<PuntoRecorrido>& reales, const std::vector<PuntoRecorrido>& esperados, int casilla) {
    ASSERT_EQ(reales.size(), esperados.size()) << "from " << casilla;
    for (std::size_t i = 0; i < reales.size(); ++i) {
        EXPECT_FLOAT_EQ(reales[i].Pos, esperados[i].Pos) << "from " << casilla << ", point " << i;
        EXPECT_EQ(reales[i].Tipo, esperados[i].Tipo) << "from " << casilla << ", point " << i;
    }
}

TEST(RecorridoEsquinas, OneStepForwardRecordsTheBendOfItsSquare) {
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    for (int c = 1; c <= kUltimaCasillaPista; ++c) {
        // On Entradas[1] player 2 walks instead, so that one step follows the track and not player
        // 1's entry.
        const int jugador = c == juego.Entradas[1] ? 2 : 1;
        std::vector<PuntoRecorrido> esperados;
        if (const float e = EsquinaDesde(kEsquinasAdelante, c); e != 0.0f) esperados.push_back({e, 4});
        EsperarPuntos(Recorrido(juego, jugador, c, 1), esperados, c);
    }
}

TEST(RecorridoEsquinas, StepsBackFromEveryWallRecordTheBendsBehind) {
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    for (int k = 1; k <= kSlotsMuralla; ++k) {
        // inicio is the square just before the slot's wall.
        const int inicio = juego.Barreras[k][0] - 1;
        // Player 3's wall bounces player 1; a wall of its own team would let it pass.
        juego.Barreras[k][1] = 3;
        // Throws 2 to 5: one step is spent against the wall and dado - 1 steps lead back.
        for (int dado = 2; dado <= 5; ++dado) {
            std::vector<PuntoRecorrido> esperados;
            // A bend between inicio and the wall square is recorded before the bounce point.
            if (const float e = EsquinaDesde(kEsquinasAdelante, inicio); e != 0.0f) esperados.push_back({e, 4});
            esperados.push_back({inicio + 0.5f, 3});
            // Bends behind are keyed by the square stepped back from. Example: a wall on 12 gives
            // inicio 11; with a three the walk steps back from 11 and 10, neither of them in
            // kEsquinasAtras, so only the 11.5 bounce point is expected.
            for (int c = inicio; c > inicio - (dado - 1); --c) {
                if (const float e = EsquinaDesde(kEsquinasAtras, c); e != 0.0f) esperados.push_back({e, 4});
            }
            EsperarPuntos(Recorrido(juego, 1, inicio, dado), esperados, inicio);
        }
        // The wall is removed again, so each slot is tested alone.
        juego.Barreras[k][1] = 0;
    }
}

} // namespace
} // namespace tesk
