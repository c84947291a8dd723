/*
 * Checks the token record registry reached through reglas().Registro(): where a nest square puts
 * its token, which record ColocarFicha reuses, how MarcarFicha switches the wall pose, and which
 * calls reach the presentation. Each test builds a fresh Escenario, places tokens with Poner and
 * finds their record with Ficha. It then checks the EstadoJuego fields and the presentation calls
 * recorded since OlvidarLlamadas.
 */
#include "Escenario.h"

#include <gtest/gtest.h>

namespace tesk::prueba {
namespace {

// Expected top-left corner of the token drawn on one player's nest square.
struct CasoCasa {
    int jugador;
    int casilla;
    Punto esquina;
};

class PosicionCasaTest : public ::testing::TestWithParam<CasoCasa> {};

TEST_P(PosicionCasaTest, NestPlaceIsFootPointMinusNestPose) {
    EXPECT_EQ(CalcularPosicionCasa(GetParam().casilla, GetParam().jugador), GetParam().esquina);
}

// One nest square for each of the four players, so every player's nest pose is covered once.
INSTANTIATE_TEST_SUITE_P(Nests, PosicionCasaTest,
                         ::testing::Values(CasoCasa{1, 101, {291, 58}}, CasoCasa{4, 115, {520, 178}},
                                           CasoCasa{2, 107, {69, 173}}, CasoCasa{3, 112, {252, 302}}));

TEST(RegistroFichas, PlacingTakesTheFirstRecordShowingTheSquareOrFree) {
    Escenario e;
    e.Poner(1, 30);
    const int enTreinta = e.Ficha(1, 30);
    // Anchor and support frame are set before placing, so the reused record must take both from
    // the game state.
    e.juego.Ancla = {100, 120};
    e.juego.CuadroApoyo = 3;
    // Token 0 shows 30; tokens 1-3 are in the nest: the record on 30 is reused.
    EXPECT_EQ(e.reglas().Registro().ColocarFicha(1, 30), enTreinta);
    EXPECT_EQ(e.juego.Fichas[enTreinta].Posicion, (Punto{100, 120}));
    EXPECT_EQ(e.juego.Fichas[enTreinta].Cuadro, 3);

    e.juego.Fichas[3].Casilla = 0;   // a free record of higher index
    EXPECT_EQ(e.reglas().Registro().ColocarFicha(1, 40), 3);
}

struct CasoMarca {
    int cuadro;
    bool muro;
    int despues;
};

class MarcarFichaTest : public ::testing::TestWithParam<CasoMarca> {};

TEST_P(MarcarFichaTest, SwitchesTheWallPoseOnlyWhenNeeded) {
    Escenario e;
    e.Poner(1, 30);
    const int t = e.Ficha(1, 30);
    e.juego.Fichas[t].Cuadro = GetParam().cuadro;
    // Only the calls made by MarcarFicha are left to count.
    e.partida.OlvidarLlamadas();
    EXPECT_EQ(e.reglas().Registro().MarcarFicha(1, 30, GetParam().muro), t);
    EXPECT_EQ(e.juego.Fichas[t].Cuadro, GetParam().despues);
    EXPECT_EQ(e.partida.Llamadas().size(), 1u) << "it repaints even when nothing changed";
}

// Plain and wall poses differ by 4 in these cases: 1 with a wall becomes 5, and 6 without one
// becomes 2. A pose already right for the request stays as it is.
INSTANTIATE_TEST_SUITE_P(Poses, MarcarFichaTest,
                         ::testing::Values(CasoMarca{6, true, 6}, CasoMarca{6, false, 2}, CasoMarca{1, true, 5},
                                           CasoMarca{1, false, 1}));

// A fresh Escenario has no token of player 1 on 30, so both lookups return kSinFicha. Record 0 is
// freed before it is invalidated, and none of the three calls records anything.
TEST(RegistroFichas, NothingIsDrawnForAPlayerWithoutARecordThere) {
    Escenario e;
    e.partida.OlvidarLlamadas();
    EXPECT_EQ(e.reglas().Registro().MarcarFicha(1, 30, true), kSinFicha);
    EXPECT_EQ(e.reglas().Registro().QuitarFicha(1, 30), kSinFicha);
    e.juego.Fichas[0].Casilla = 0;
    e.reglas().Registro().InvalidarFicha(0);
    EXPECT_TRUE(e.partida.Llamadas().empty());
}

TEST(RegistroFichas, TakingARecordOffRepaintsAtOnce) {
    Escenario e;
    e.Poner(1, 30);
    const int t = e.Ficha(1, 30);
    e.partida.OlvidarLlamadas();
    EXPECT_EQ(e.reglas().Registro().QuitarFicha(1, 30), t);
    EXPECT_EQ(e.juego.Fichas[t].Casilla, 0);
    ASSERT_EQ(e.partida.Llamadas().size(), 1u);
    EXPECT_EQ(e.partida.Llamadas()[0].back(), '!');
}

} // namespace
} // namespace tesk::prueba
