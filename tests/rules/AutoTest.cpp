/*
 * Checks the computer player's choices through Auto(...).DecidirJugada in the modes kModoSacar,
 * kModoElegir and kModoCuantas, and also checks CasillasAlcanzadas and an unlisted mode. Each
 * CasoAuto describes a board built by its preparar step on an Escenario in which players 1 to 3
 * are computers. Preparar then writes the player to move and the die value into the game state. In
 * kModoSacar and kModoCuantas, esperado is compared with DecidirJugada's return value itself. In
 * kModoElegir, it is compared with the square of the token that DecidirJugada returns. Each suite
 * names its tests after the case, so a failure names its board.
 */
#include "Escenario.h"

#include <gtest/gtest.h>

#include <functional>

namespace tesk::prueba {
namespace {

// Slots 1 to 3 are computers, while slot 0 and the last slot hold 0.
constexpr std::array<int, kJugadores + 1> kTresComputadoras{0, kTipoComputadora, kTipoComputadora, kTipoComputadora, 0};

struct CasoAuto {
    const char* nombre;
    int jugador;
    int dado;
    std::function<void(Escenario&)> preparar;
    int esperado;     // DecidirSacar's answer; DecidirFicha's and CalcularCuantasMover's square
};

using AutoTest = ::testing::TestWithParam<CasoAuto>;

Escenario Preparar(const CasoAuto& caso) {
    Escenario e(kTresComputadoras);
    caso.preparar(e);
    // The player and die are written after preparar, so whatever preparar changes, the case's
    // values are the ones DecidirJugada sees.
    e.juego.JugadorActual = caso.jugador;
    e.juego.ValorDado = caso.dado;
    return e;
}

class DecidirSacarTest : public AutoTest {};

TEST_P(DecidirSacarTest, Answers) {
    Escenario e = Preparar(GetParam());
    // In this mode the last argument is 0. Only the kModoCuantas suite passes a token.
    EXPECT_EQ(Auto(e.juego).DecidirJugada(GetParam().jugador, kModoSacar, 0), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DecidirSacarTest,
    ::testing::Values(
        CasoAuto{"SixLandsOnEntry", 1, 6, [](Escenario& e) { e.Poner(1, 62); }, 0},
        CasoAuto{"FiveOntoEntryDoesNotCount", 1, 5, [](Escenario& e) { e.Poner(1, 63); }, 1},
        CasoAuto{"WouldTurnIntoColumn", 1, 6, [](Escenario& e) { e.Poner(1, 64); }, 0},
        CasoAuto{"EnemyOnOwnExit", 1, 6, [](Escenario& e) { e.Poner(1, 30); e.Poner(1, 40); e.Poner(2, 5); }, 1},
        CasoAuto{"ColumnBeatsEnemyOnExit", 1, 6, [](Escenario& e) { e.Poner(1, 64); e.Poner(2, 5); }, 0},
        CasoAuto{"ACaptureWaits", 1, 6, [](Escenario& e) { e.Poner(1, 30); e.Poner(2, 36); }, 0},
        CasoAuto{"CaptureCountsAcross68", 2, 6, [](Escenario& e) { e.Poner(2, 66); e.Poner(3, 4); }, 0},
        CasoAuto{"OneOnTrack", 1, 6, [](Escenario& e) { e.Poner(1, 30); }, 1},
        CasoAuto{"TwoOnTrackAndAOne", 1, 1, [](Escenario& e) { e.Poner(1, 30); e.Poner(1, 40); }, 1},
        CasoAuto{"TwoOnTrackAndASix", 1, 6, [](Escenario& e) { e.Poner(1, 30); e.Poner(1, 40); }, 0},
        CasoAuto{"ColumnTokensDoNotCount", 1, 6, [](Escenario& e) { e.Poner(1, 30); e.Poner(1, 70); }, 1}),
    [](const auto& p) { return std::string(p.param.nombre); });

class DecidirFichaTest : public AutoTest {};

TEST_P(DecidirFichaTest, PicksByPriority) {
    Escenario e = Preparar(GetParam());
    const int ficha = Auto(e.juego).DecidirJugada(GetParam().jugador, kModoElegir, 0);
    // The returned index must name a token standing on the expected square that belongs to the
    // case's player, as JugadorDeFicha reports.
    EXPECT_EQ(e.juego.Fichas[ficha].Casilla, GetParam().esperado);
    EXPECT_EQ(JugadorDeFicha(ficha), GetParam().jugador);
}

INSTANTIATE_TEST_SUITE_P(
    Priorities, DecidirFichaTest,
    ::testing::Values(
        CasoAuto{"ColumnBiggerStack", 1, 4, [](Escenario& e) { e.Poner(1, 67); e.Poner(1, 66, 2); }, 66},
        CasoAuto{"ColumnEqualStacksLowerIndex", 1, 4, [](Escenario& e) { e.Poner(1, 67); e.Poner(1, 66); }, 67},
        CasoAuto{"OnlyCaptureBeatsEscape", 1, 3,
                 [](Escenario& e) { e.Poner(1, 20); e.Poner(2, 23); e.Poner(1, 40); e.Poner(3, 37); }, 20},
        CasoAuto{"BestCaptureByValue", 1, 3,
                 [](Escenario& e) { e.Poner(1, 10); e.Poner(1, 20, 2); e.Poner(2, 13); e.Poner(2, 23); }, 20},
        // Player 2's entry lies between each capturer and its target: no value.
        CasoAuto{"CapturesWithoutValueThreatenedFirst", 1, 6,
                 [](Escenario& e) { e.Poner(1, 11); e.Poner(1, 16); e.Poner(2, 17); e.Poner(2, 22); e.Poner(3, 12); }, 16},
        CasoAuto{"CapturesWithoutValueFirstCapturer", 1, 6,
                 [](Escenario& e) { e.Poner(1, 11); e.Poner(1, 16); e.Poner(2, 17); e.Poner(2, 22); }, 11},
        CasoAuto{"EscapeBiggestThreat", 1, 2,
                 [](Escenario& e) { e.Poner(1, 50); e.Poner(1, 30); e.Poner(2, 27); }, 30},
        CasoAuto{"EscapeAcross68FromLaterPlayer", 2, 2,
                 [](Escenario& e) { e.Poner(2, 40); e.Poner(2, 2); e.Poner(3, 66); }, 2},
        CasoAuto{"PlayerOneNeverThreatensAcross68", 2, 2,
                 [](Escenario& e) { e.Poner(2, 40); e.Poner(2, 2); e.Poner(1, 66); }, 40},
        CasoAuto{"LeaveAnotherPlayersExit", 1, 2, [](Escenario& e) { e.Poner(1, 30); e.Poner(1, 39); }, 39},
        CasoAuto{"WalkThatDoesNotBounce", 1, 2,
                 [](Escenario& e) { e.Poner(1, 11); e.Poner(1, 40); e.Muralla(2, 12); }, 40},
        CasoAuto{"BouncingBigStackThatMoves", 1, 3,
                 [](Escenario& e) { e.Poner(1, 11); e.Poner(1, 28, 3); e.Muralla(2, 12); e.Muralla(3, 29, 2); }, 28},
        CasoAuto{"NotOutOfOwnWall", 1, 5,
                 [](Escenario& e) { e.Muralla(1, 46); e.Poner(1, 11); e.Muralla(2, 51); e.Muralla(3, 12); }, 11},
        CasoAuto{"ColumnOntoOwnToken", 1, 2, [](Escenario& e) { e.Poner(1, 72); e.Poner(1, 70); }, 70},
        CasoAuto{"FirstCandidate", 1, 1, [](Escenario& e) { e.Poner(1, 70); e.Poner(1, 73); }, 70}),
    [](const auto& p) { return std::string(p.param.nombre); });

class CuantasMoverTest : public AutoTest {};

TEST_P(CuantasMoverTest, MovesHalfWhenThreatened) {
    const CasoAuto& caso = GetParam();
    Escenario e = Preparar(caso);
    int pila = 0;
    // Each case places exactly one square where the player holds two or more tokens. The loop
    // finds that square, and e.Ficha picks a token on it to pass as the third argument.
    for (int s = 1; s <= kUltimaCasillaColumna; ++s) {
        if (e.juego.Casillas[s].Dueño == caso.jugador && e.juego.Casillas[s].Cantidad >= 2) pila = s;
    }
    ASSERT_NE(pila, 0);
    // The expected counts: an unthreatened stack of two, three or four moves two, and a stack of
    // two with an enemy on 29 below 30 moves one. A stack of three with that enemy still moves
    // two, and an enemy on 27 changes nothing.
    EXPECT_EQ(Auto(e.juego).DecidirJugada(caso.jugador, kModoCuantas, e.Ficha(caso.jugador, pila)), caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, CuantasMoverTest,
    ::testing::Values(
        CasoAuto{"FourSafe", 1, 3, [](Escenario& e) { e.Poner(1, 30, 4); }, 2},
        CasoAuto{"ThreeSafe", 1, 3, [](Escenario& e) { e.Poner(1, 30, 3); }, 2},
        CasoAuto{"TwoSafe", 1, 3, [](Escenario& e) { e.Poner(1, 30, 2); }, 2},
        CasoAuto{"TwoThreatened", 1, 3, [](Escenario& e) { e.Poner(1, 30, 2); e.Poner(2, 29); }, 1},
        CasoAuto{"ThreeThreatened", 1, 3, [](Escenario& e) { e.Poner(1, 30, 3); e.Poner(2, 29); }, 2},
        CasoAuto{"SixBehindIsSafeHere", 1, 3, [](Escenario& e) { e.Poner(1, 30, 2); e.Poner(2, 27); }, 2},
        CasoAuto{"IntoColumnAll", 1, 4, [](Escenario& e) { e.Poner(1, 66, 3); }, 3},
        CasoAuto{"ThreatAcross68", 2, 2, [](Escenario& e) { e.Poner(2, 68, 2); e.Poner(3, 66); }, 1},
        CasoAuto{"NoThreatFromPlayerOneAcross68", 2, 2, [](Escenario& e) { e.Poner(2, 68, 2); e.Poner(1, 66); }, 2}),
    [](const auto& p) { return std::string(p.param.nombre); });

// The squares reached with five or six are the pairs the rule names, for
// every enemy player, enemy square and square, over the fixed entries and
// over others.
TEST(CasillasAlcanzadas, AreThePairsOfTheRule) {
    // For a single enemy p on square e, square m counts as reached in two cases. If e is 63 or
    // more and m is at most 6, m counts only when p is 2 or more and the distance across 68, m - e
    // + 68, is at most 5, whatever pasos is: e = 66 and m = 2 give 4, so it counts. Otherwise, m
    // and e must lie on the same side of p's entry, and m - e must be 1 to pasos.
    auto regla = [](const EstadoJuego& juego, int p, int e, int m, int pasos) {
        if (e >= 63 && m <= 6) return p >= 2 && m - e + 68 <= 5;
        const int entrada = juego.Entradas[p];
        return (m >= entrada) == (e >= entrada) && m - e >= 1 && m - e <= pasos;
    };
    // Every entry is moved by the same amount, so the expected squares follow the values stored in
    // Entradas rather than any one fixed table.
    for (int corrimiento : {0, -3, 5}) {
        EstadoJuego juego;
        juego.PrepararTablasFijas();
        for (int p = 1; p <= kJugadores; ++p) juego.Entradas[p] += corrimiento;
        juego.TipoJugador = {0, kTipoComputadora, kTipoComputadora, kTipoComputadora, kTipoComputadora};
        for (int p = 1; p <= kJugadores; ++p) {
            // The asking player is the one after p, with 4 wrapping to 1, so the enemy token never
            // belongs to the player asking.
            const int jugador = p % kJugadores + 1;
            for (int e = 1; e <= kUltimaCasillaPista; ++e) {
                juego.Fichas[PrimeraFicha(p)].Casilla = e;
                for (int pasos : {5, 6}) {
                    const ConjuntoCasillas alcanzadas = Auto(juego).CasillasAlcanzadas(jugador, pasos);
                    for (int m = 1; m <= kUltimaCasillaColumna; ++m) {
                        ASSERT_EQ(alcanzadas.Contiene(m), regla(juego, p, e, m, pasos))
                            << "enemy " << p << " on " << e << ", square " << m << ", throw up to " << pasos
                            << ", entries moved " << corrimiento;
                    }
                }
            }
            // The token goes back to square 0, below the 1.. range the loops place it on, so the
            // next enemy's runs see only their own token.
            juego.Fichas[PrimeraFicha(p)].Casilla = 0;
        }
    }
}

TEST(DecidirJugada, UnknownCaseAnswersZero) {
    Escenario e(kTresComputadoras);
    // Mode 7 is not one of the modes the suites above use, and DecidirJugada answers 0 for it.
    EXPECT_EQ(Auto(e.juego).DecidirJugada(1, 7, 0), 0);
}

} // namespace
} // namespace tesk::prueba
