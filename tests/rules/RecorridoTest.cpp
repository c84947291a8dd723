#include "game/rules/Declaraciones.h"

#include <gtest/gtest.h>

#include <vector>

namespace tesk {
namespace {

struct Muro {
    int jugador;
    int casilla;
};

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
    juego.PrepararTablasFijas();
    juego.ValorDado = caso.dado;
    for (const Muro& m : caso.muros) {
        for (int k = 1; k <= kSlotsMuralla; ++k) {
            if (juego.Barreras[k][0] == m.casilla) juego.Barreras[k][1] = m.jugador;
        }
    }
    std::array<PuntoRecorrido, kMaxPuntos> puntos{};
    int numPuntos = 0;
    bool bloqueado = false;
    bool entra = false;

    EXPECT_EQ(CalcularRecorrido(juego, caso.jugador, caso.casilla, puntos, numPuntos, bloqueado, entra), caso.destino);
    ASSERT_EQ(numPuntos, static_cast<int>(caso.puntos.size()));
    for (int i = 0; i < numPuntos; ++i) {
        EXPECT_FLOAT_EQ(puntos[i].Pos, caso.puntos[i].Pos) << "point " << i;
        EXPECT_EQ(puntos[i].Tipo, caso.puntos[i].Tipo) << "point " << i;
    }
    EXPECT_EQ(bloqueado, caso.bloqueado);
    EXPECT_EQ(entra, caso.entraColumna);
}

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

// Every walk of every player from every square of its route, with any walls,
// stays on that player's route and records at most three points.
TEST(RecorridoBarrido, StaysOnTheRouteWithAtMostThreePoints) {
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        auto enRuta = [&](int s) { return EsPista(s) || (s >= PrimeraCasillaColumna(jugador) && s <= CasillaMeta(jugador)); };
        for (int patron = 0; patron < 256; patron += 7) {
            for (int k = 1; k <= kSlotsMuralla; ++k) juego.Barreras[k][1] = (patron >> (k - 1)) & 1 ? (jugador % 4) + 1 : 0;
            for (int casilla = 1; casilla <= kUltimaCasillaColumna; ++casilla) {
                if (!enRuta(casilla) || casilla == CasillaMeta(jugador)) continue;
                for (int dado = 1; dado <= 6; ++dado) {
                    juego.ValorDado = dado;
                    std::array<PuntoRecorrido, kMaxPuntos> puntos{};
                    int numPuntos = 0;
                    bool bloqueado = false;
                    bool entra = false;
                    const int destino = CalcularRecorrido(juego, jugador, casilla, puntos, numPuntos, bloqueado, entra);
                    ASSERT_TRUE(enRuta(destino)) << jugador << " from " << casilla << " throw " << dado;
                    ASSERT_LE(numPuntos, 3) << jugador << " from " << casilla << " throw " << dado;
                }
            }
        }
    }
}

} // namespace
} // namespace tesk
