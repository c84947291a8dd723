/*
 * Checks that ComprobarInvariantes, reached through Escenario::Invariantes, reports something for
 * each of a list of hand-made corruptions and nothing for a legal board. Each case edits the raw
 * EstadoJuego fields directly, without going through the rules, so the checker is the only code
 * that can notice the change. One further test covers the legal state where a team without a seat
 * still holds tokens.
 */
#include "Escenario.h"

#include <gtest/gtest.h>

#include <functional>

namespace tesk::prueba {
namespace {

// nombre becomes the test's name through the name generator at the end of the instantiation, so it
// must stay a valid gtest name: letters, digits and underscores only.
struct Corrupcion {
    const char* nombre;
    std::function<void(Escenario&)> romper;
};

class InvariantesTest : public ::testing::TestWithParam<Corrupcion> {};

TEST_P(InvariantesTest, NoticesABrokenState) {
    // The base board: two of player 1's tokens stacked on 30 and one of player 2's on 40; the
    // cases refer to these squares and records.
    Escenario e;
    e.Poner(1, 30, 2);
    e.Poner(2, 40);
    // The ASSERT stops the case if the base board is already broken, so a non-empty report after
    // the edit can only come from the edit itself.
    ASSERT_EQ(e.Invariantes(), "");
    // romper runs after the base board is built, so a lambda may look records up with e.Ficha.
    GetParam().romper(e);
    EXPECT_NE(e.Invariantes(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, InvariantesTest,
    ::testing::Values(
        Corrupcion{"OwnerWithoutTokens", [](Escenario& e) { e.juego.Casillas[50].Dueño = 3; }},
        Corrupcion{"TokenLost", [](Escenario& e) { e.juego.Casillas[30].Cantidad = 1; }},
        Corrupcion{"TwoInANestSquare", [](Escenario& e) { e.juego.Casillas[102] = {2, 1}; e.juego.Casillas[30].Cantidad = 1; }},
        Corrupcion{"SquareWithoutRecord", [](Escenario& e) { e.juego.Fichas[e.Ficha(2, 40)].Casilla = 0; }},
        Corrupcion{"RecordOnEmptySquare", [](Escenario& e) { e.juego.Fichas[e.Ficha(1, 103)].Casilla = 50; }},
        Corrupcion{"WallWithOneToken", [](Escenario& e) { e.juego.Barreras[2][1] = 2; }},
        Corrupcion{"TwoOnWallSquareWithoutWall", [](Escenario& e) {
            // The stack, its record and its square move together, so squares and records still
            // agree and only the rule the case names is broken.
            e.juego.Fichas[e.Ficha(1, 30)].Casilla = 29;
            e.juego.Casillas[29] = e.juego.Casillas[30];
            e.juego.Casillas[30] = {};
        }},
        Corrupcion{"RecordOffTheBoard", [](Escenario& e) { e.juego.Fichas[e.Ficha(2, 40)].Casilla = 117; }},
        Corrupcion{"NoSuchFrame", [](Escenario& e) { e.juego.Fichas[e.Ficha(2, 40)].Cuadro = 9; }},
        Corrupcion{"NestRecordStanding", [](Escenario& e) { e.juego.Fichas[e.Ficha(1, 103)].Cuadro = 0; }},
        Corrupcion{"TrackRecordInNestPose", [](Escenario& e) { e.juego.Fichas[e.Ficha(2, 40)].Cuadro = 8; }},
        Corrupcion{"WallPoseWithoutWall", [](Escenario& e) { e.juego.Fichas[e.Ficha(1, 30)].Cuadro = 5; }},
        Corrupcion{"UnseatedTeamWithTokens", [](Escenario& e) { e.juego.TipoJugador[2] = kTipoNoJuega; }},
        Corrupcion{"NoSuchSeat", [](Escenario& e) { e.juego.TipoJugador[1] = 2; }},
        Corrupcion{"NoSuchWallHolder", [](Escenario& e) { e.juego.Barreras[1][1] = 5; }},
        Corrupcion{"InAnotherTeamsColumn", [](Escenario& e) {
            // Square and record move together, so the only fault left is player 2's token standing
            // in another team's column.
            e.juego.Fichas[e.Ficha(2, 40)].Casilla = 70;
            e.juego.Casillas[70] = e.juego.Casillas[40];
            e.juego.Casillas[40] = {};
        }}),
    [](const auto& p) { return std::string(p.param.nombre); });

// A team whose fourth token has reached its goal leaves its seat with its
// tokens standing there.
TEST(Invariantes, AFinishedTeamKeepsItsTokensInItsGoalWithoutASeat) {
    Escenario e;
    // Goal tokens get no record from Poner, so only the squares hold these four.
    e.Poner(2, CasillaMeta(2), 4);
    // Unseating is what would break UnseatedTeamWithTokens; here the tokens stand on the goal,
    // which must not count.
    e.juego.TipoJugador[2] = kTipoNoJuega;
    EXPECT_EQ(e.Invariantes(), "");
}

} // namespace
} // namespace tesk::prueba
