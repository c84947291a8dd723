/*
 * Drives whole turns through Escenario's rules and its scripted die. A person's throw is clicked,
 * then settled and processed over Paso steps, and the film and clips of a move take two more.
 * Between these steps the tests check the prompt mode, the throw and failure counters, the owner
 * and count of each square, and the recorded presentation calls. Further tests cover the die
 * history, forced values, walls, players who finish, and new games.
 */
#include "Escenario.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tesk::prueba {
namespace {

// Index 0 is unused; player 1 is a person, player 2 the computer, and players 3 and 4 are not
// seated.
constexpr std::array<int, kJugadores + 1> kHumanoContraComputadora{0, kTipoHumano, kTipoComputadora, 0, 0};

// True when the exact call text was recorded by the presentation.
bool Llamado(const Escenario& e, const std::string& llamada) {
    const auto& l = e.partida.Llamadas();
    return std::find(l.begin(), l.end(), llamada) != l.end();
}

// A person clicks the die with the next scripted value; the die settles and
// eight ticks later the throw is processed.
void TirarComoPersona(Escenario& e, int valor) {
    // Both asserts hold only while the prompt is asking the person to throw.
    ASSERT_TRUE(e.juego.MensajeVisible);
    ASSERT_EQ(e.juego.ModoMensaje, kModoTirar);
    e.dado.Poner({valor});
    e.reglas().TirarDado();
    ASSERT_TRUE(e.partida.Paso());   // the die settles
    ASSERT_TRUE(e.partida.Paso());   // the throw is processed
}

// Plays the queued film and clips of a move up to the next decision.
void TerminarMovimiento(Escenario& e) {
    ASSERT_TRUE(e.partida.Paso());   // the film ends, events applied
    ASSERT_TRUE(e.partida.Paso());   // the clips end, the turn passes
}

Escenario EmpezarConHumano() {
    Escenario e(kHumanoContraComputadora);
    // The first PasarTurno hands the turn to player 1, the person, who is then asked to throw.
    e.reglas().PasarTurno();
    return e;
}

// With every token in the nest, a 2 and a 3 each fail and stay with player 1. The third failure
// passes the turn to player 2 and resets the count to 0.
TEST(Turnos, ThreeThrowsWithNothingToMovePassTheTurn) {
    Escenario e = EmpezarConHumano();
    TirarComoPersona(e, 2);
    TirarComoPersona(e, 3);
    EXPECT_EQ(e.juego.TiradasFallidas, 2);
    EXPECT_EQ(e.juego.JugadorActual, 1);
    e.dado.Poner({4, 5});            // the last value is the computer's throw
    TirarComoPersona(e, 4);
    EXPECT_EQ(e.juego.JugadorActual, 2);
    EXPECT_EQ(e.juego.TiradasFallidas, 0);
    EXPECT_FALSE(e.juego.MensajeVisible);
}

// After one failure, the 6 takes the only possible move at once, so no prompt asks which token.
// The 6 then earns another throw and clears the failure count.
TEST(Turnos, ASixAfterAFailureBringsATokenOutWithoutAskingAndThrowsAgain) {
    Escenario e = EmpezarConHumano();
    TirarComoPersona(e, 2);
    TirarComoPersona(e, 6);
    EXPECT_FALSE(Llamado(e, "MostrarMensaje(1)"));
    EXPECT_EQ(e.juego.Casillas[CasillaSalida(1)].Dueño, 1);
    TerminarMovimiento(e);
    EXPECT_EQ(e.juego.JugadorActual, 1);
    EXPECT_EQ(e.juego.TiradasFallidas, 0);
    EXPECT_TRUE(e.juego.MensajeVisible);
    EXPECT_EQ(e.juego.ModoMensaje, kModoTirar);
}

// Player 1 has a token on 30 and the rest in the nest when a 6 asks which token to take out.
struct CasoSacar {
    const char* nombre;
    bool elegirLaDeCasa;
    int salidaEsperada;     // owner's count on the exit square after the move
    int casillaEsperada;    // where the board token ends
};

class PreguntaSacar : public ::testing::TestWithParam<CasoSacar> {};

TEST_P(PreguntaSacar, ThePickedTokenAnswers) {
    Escenario e = EmpezarConHumano();
    e.Poner(1, 30);
    TirarComoPersona(e, 6);
    ASSERT_EQ(e.juego.ModoMensaje, kModoSacar);
    const int ficha = GetParam().elegirLaDeCasa ? e.juego.FichaEnCasa : e.Ficha(1, 30);
    e.reglas().SeleccionarFicha(ficha);
    EXPECT_FALSE(e.juego.MensajeVisible);
    EXPECT_EQ(e.juego.Casillas[CasillaSalida(1)].Cantidad, GetParam().salidaEsperada);
    EXPECT_EQ(e.juego.Casillas[GetParam().casillaEsperada].Dueño, 1);
}

// Picking the nest token puts one token on the exit square and leaves 30 owned. Picking the board
// token moves it from 30 to 36 and leaves the exit square empty.
INSTANTIATE_TEST_SUITE_P(Picks, PreguntaSacar,
                         ::testing::Values(CasoSacar{"NestTokenComesOut", true, 1, 30},
                                           CasoSacar{"BoardTokenMoves", false, 0, 36}),
                         [](const auto& p) { return std::string(p.param.nombre); });

// Two tokens stacked on 30 are the only ones that can move, so the prompt asks only for the count.
// CantidadMover starts at 0 until icons are selected.
TEST(Turnos, AStackAsTheOnlySquareAsksHowManyButNotWhich) {
    Escenario e = EmpezarConHumano();
    e.Poner(1, 30, 2);
    TirarComoPersona(e, 3);
    EXPECT_FALSE(Llamado(e, "MostrarMensaje(2)"));
    EXPECT_EQ(e.juego.ModoMensaje, kModoCuantas);
    EXPECT_EQ(e.juego.CantidadMover, 0);
}

// The pick decides the move: the token on 40 moves by 3 to 43.
TEST(Turnos, TwoSquaresAskWhichToken) {
    Escenario e = EmpezarConHumano();
    e.Poner(1, 30);
    e.Poner(1, 40);
    TirarComoPersona(e, 3);
    EXPECT_EQ(e.juego.ModoMensaje, kModoElegir);
    e.reglas().SeleccionarFicha(e.Ficha(1, 40));
    EXPECT_EQ(e.juego.Casillas[43].Dueño, 1);
}

// A nest token picked while the prompt wants a board token must not become
// the token to move: the next Ok would take it out of the nest on a 3.
TEST(Turnos, ANestTokenPickedWhileAskingHowManyIsIgnored) {
    // The stack on 30 stays the token to move. One selected icon then moves one token from 30 to
    // 33, and none leaves the nest.
    Escenario e = EmpezarConHumano();
    e.Poner(1, 30, 2);
    TirarComoPersona(e, 3);
    const int pila = e.juego.FichaActual;
    e.reglas().SeleccionarFicha(e.juego.FichaEnCasa);
    EXPECT_EQ(e.juego.FichaActual, pila);
    EXPECT_TRUE(e.juego.MensajeVisible);

    e.juego.CantidadMover = 1;             // one icon selected, then Ok
    e.reglas().OcultarMensaje(false);
    e.reglas().MoverFicha();
    EXPECT_EQ(e.juego.Casillas[33].Cantidad, 1);
    EXPECT_EQ(e.juego.Casillas[CasillaSalida(1)].Cantidad, 0);
}

TEST(Turnos, ANestTokenPickedWhileAskingWhichIsIgnored) {
    Escenario e = EmpezarConHumano();
    e.Poner(1, 30);
    e.Poner(1, 40);
    TirarComoPersona(e, 3);
    const int antes = e.juego.FichaActual;
    e.reglas().SeleccionarFicha(e.juego.FichaEnCasa);
    EXPECT_EQ(e.juego.FichaActual, antes);
    EXPECT_EQ(e.juego.ModoMensaje, kModoElegir);
}

// Picking the stack itself answers the count prompt with all three tokens, which land together on
// 33.
TEST(Turnos, PickingTheStackWhileAskingHowManyMovesItWhole) {
    Escenario e = EmpezarConHumano();
    e.Poner(1, 30, 3);
    TirarComoPersona(e, 3);
    e.reglas().SeleccionarFicha(e.Ficha(1, 30));
    EXPECT_EQ(e.juego.Casillas[33].Cantidad, 3);
}

// Player 1 moves from 30 by 2 onto player 2's token on 32. The capture sets TurnoExtra, although a
// 2 earns nothing else.
TEST(Turnos, ACaptureEarnsAnotherThrowEvenAfterATwo) {
    Escenario e = EmpezarConHumano();
    e.Poner(1, 30);
    e.Poner(2, 32);
    TirarComoPersona(e, 2);
    EXPECT_TRUE(e.juego.TurnoExtra);
    TerminarMovimiento(e);
    EXPECT_EQ(e.juego.JugadorActual, 1);
    EXPECT_EQ(e.juego.ModoMensaje, kModoTirar);
}

// Player 2's wall on 12 blocks the step from 11. The film goes half a square forward and back, so
// the token stays on 11, yet the turn still counts as a move.
TEST(Turnos, AOneIntoAWallIsStillAMoveAndEarnsAnotherThrow) {
    Escenario e = EmpezarConHumano();
    e.Poner(1, 11);
    e.Muralla(2, 12);
    TirarComoPersona(e, 1);
    ASSERT_EQ(e.juego.ModoMensaje, kModoSacar);
    e.reglas().SeleccionarFicha(e.Ficha(1, 11));
    EXPECT_TRUE(Llamado(e, "ArmarPelicula(11,[{11.500000,3}{11.000000,5}])"));
    TerminarMovimiento(e);
    EXPECT_EQ(e.juego.Casillas[11].Dueño, 1);
    EXPECT_EQ(e.juego.JugadorActual, 1);
    EXPECT_EQ(e.juego.ModoMensaje, kModoTirar);
}

// Players 1, 2 and 4 are computers, and the loop records the current player at each die animation.
TEST(Turnos, TheTurnSkipsTeamsNotSeated) {
    // Nobody can ever move: the die gives only 2 to 5.
    class Ciclo : public Azar {
    public:
        // Successive values are 1.5/6, 2.5/6, 3.5/6 and 4.5/6, each in the middle of one of the
        // sixths for 2 to 5; the fifth call starts over at 1.5/6.
        double Uniforme() override { return (2 + (n_++ % 4) - 0.5) / 6.0; }

    private:
        int n_ = 0;
    } ciclo;
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    PartidaSinVentana partida(juego, ciclo);
    std::vector<int> turnos;
    partida.GrabarLlamadas(true);
    partida.EmpezarPartida({0, kTipoComputadora, kTipoComputadora, 0, kTipoComputadora}, true);
    // At most 40 steps, stopping once ten throws are seen. Each team throws three times with
    // nothing to move, and team 3 is skipped.
    for (int i = 0; i < 40 && turnos.size() < 10; ++i) {
        if (!partida.Llamadas().empty() && partida.Llamadas().back().rfind("AnimarDado", 0) == 0) {
            turnos.push_back(juego.JugadorActual);
        }
        // Cleared before each step, so the last recorded call belongs to that step alone.
        partida.OlvidarLlamadas();
        partida.Paso();
    }
    EXPECT_EQ(turnos, (std::vector<int>{1, 1, 1, 2, 2, 2, 4, 4, 4, 1}));
}

struct CasoHistorial {
    int valor;
    bool permitido;
};

class SortearDadoTest : public ::testing::TestWithParam<CasoHistorial> {};

// Player 1's history is {3, 3, 5}, so a scripted 3 or 5 is refused and the next scripted 6 is used
// instead. The previous value 4 is pushed to the front and the oldest entry drops, giving {4, 3,
// 3}.
TEST_P(SortearDadoTest, NeverGivesAValueOfThePlayersHistory) {
    Escenario e;
    e.juego.JugadorActual = 1;
    e.juego.HistorialDado[1] = {3, 3, 5};
    e.juego.ValorDado = 4;
    e.dado.Poner({GetParam().valor, 6});
    e.reglas().SortearDado();
    EXPECT_EQ(e.juego.ValorDado, GetParam().permitido ? GetParam().valor : 6);
    EXPECT_EQ(e.juego.HistorialDado[1], (std::array<int, 3>{4, 3, 3}));
}

INSTANTIATE_TEST_SUITE_P(History335, SortearDadoTest,
                         ::testing::Values(CasoHistorial{1, true}, CasoHistorial{2, true}, CasoHistorial{3, false},
                                           CasoHistorial{4, true}, CasoHistorial{5, false}, CasoHistorial{6, true}));

// Forcing 6 sets the value at once and leaves the history alone. The next draw pushes that 6 to
// the front, giving {6, 2, 2}, and 4 is drawn because it is not in {2, 2, 2}.
TEST(Turnos, AForcedValueIsUsedOnceAndNotEnteredInTheHistory) {
    Escenario e = EmpezarConHumano();
    e.juego.ValorDado = 2;
    e.juego.HistorialDado[1] = {2, 2, 2};
    e.reglas().boton_Click(6);
    EXPECT_EQ(e.juego.ValorDado, 6);
    EXPECT_EQ(e.juego.HistorialDado[1], (std::array<int, 3>{2, 2, 2}));
    e.dado.Poner({4});
    e.reglas().SortearDado();
    EXPECT_EQ(e.juego.ValorDado, 4);
    EXPECT_EQ(e.juego.HistorialDado[1], (std::array<int, 3>{6, 2, 2}));
}

// Once the prompt is asking which token to move, a forcing button leaves nothing pending and
// records no call.
TEST(Turnos, TheForcingButtonsWorkOnlyWhileAPersonIsAskedToThrow) {
    Escenario e = EmpezarConHumano();
    e.Poner(1, 30);
    e.Poner(1, 40);
    TirarComoPersona(e, 3);
    ASSERT_EQ(e.juego.ModoMensaje, kModoElegir);
    e.partida.OlvidarLlamadas();
    e.reglas().boton_Click(6);
    EXPECT_FALSE(e.juego.DadoForzadoPendiente);
    EXPECT_TRUE(e.partida.Llamadas().empty());
}

// Player 1 moves from 10 by 2 onto 12, a square where a wall can form.
struct CasoMuralla {
    const char* nombre;
    int pila;           // tokens of player 1 already on 12
    int llegan;         // tokens arriving from 10 with a 2
    int murallaDespues;
    int videosMuralla;
};

class MurallaTest : public ::testing::TestWithParam<CasoMuralla> {};

// Barreras[1][1] is the wall count the test reads for 12. Queued clips with Param 2 are counted as
// wall clips, and the board must still pass every invariant check.
TEST_P(MurallaTest, WallsFormAndQueueTheirClipOnce) {
    const CasoMuralla& caso = GetParam();
    Escenario e;
    if (caso.pila > 0) e.Poner(1, 12, caso.pila);
    if (caso.pila >= 2) e.Muralla(1, 12, 0);
    e.Poner(1, 10, caso.llegan);
    e.juego.JugadorActual = 1;
    e.juego.ValorDado = 2;
    e.juego.FichaActual = e.Ficha(1, 10);
    e.juego.CantidadMover = caso.llegan;
    e.reglas().MoverFicha();
    e.reglas().AplicarMovimientos();

    EXPECT_EQ(e.juego.Barreras[1][1], caso.murallaDespues);
    int videos = 0;
    for (int i = 0; i < e.juego.CantidadVideos; ++i) videos += e.juego.ColaVideos[i].Param == 2;
    EXPECT_EQ(videos, caso.videosMuralla);
    EXPECT_EQ(e.Invariantes(), "");
}

// A lone token forms no wall. Two arriving tokens, or one joining a token or a wall already there,
// each leave one wall and queue one clip.
INSTANTIATE_TEST_SUITE_P(
    Cases, MurallaTest,
    ::testing::Values(CasoMuralla{"OneTokenOnAFreeWallSquare", 0, 1, 0, 0},
                      CasoMuralla{"StackOnAFreeWallSquare", 0, 2, 1, 1},
                      CasoMuralla{"JoiningOwnToken", 1, 1, 1, 1},
                      CasoMuralla{"JoiningOwnWall", 2, 1, 1, 1}),
    [](const auto& p) { return std::string(p.param.nombre); });

// A wall of quedan + 1 tokens loses one token to a 3. With one token left the wall is cleared and
// its pose falls below 4; with two it stands and keeps a pose of 4 or more.
TEST(Murallas, AWallLeftWithOneTokenDissolvesAndWithTwoStands) {
    for (const int quedan : {1, 2}) {
        Escenario e;
        e.Muralla(1, 12, quedan + 1);
        e.juego.JugadorActual = 1;
        e.juego.ValorDado = 3;
        e.juego.FichaActual = e.Ficha(1, 12);
        e.juego.CantidadMover = 1;
        e.reglas().MoverFicha();
        e.reglas().AplicarMovimientos();
        EXPECT_EQ(e.juego.Barreras[1][1], quedan >= 2 ? 1 : 0) << quedan;
        EXPECT_EQ(e.juego.Fichas[e.Ficha(1, 12)].Cuadro >= 4, quedan >= 2) << quedan;
        EXPECT_EQ(e.Invariantes(), "");
    }
}

struct CasoFinal {
    const char* nombre;
    std::array<int, kJugadores + 1> tipos;
    bool demo;
    bool respuesta;
    bool pregunta;
    bool terminada;
};

class JugadorTerminadoTest : public ::testing::TestWithParam<CasoFinal> {};

// Player 1 brings its fourth token home with a 6: it leaves the rotation even
// though a 6 earns another throw.
TEST_P(JugadorTerminadoTest, TheFinisherLeavesTheRotation) {
    // Three tokens are already on 76 and the fourth moves from 70 by 6. Later throws come from the
    // scripted 2 to 5, so no other token moves.
    const CasoFinal& caso = GetParam();
    Escenario e(caso.tipos);
    e.juego.ModoDemo = caso.demo;
    e.partida.ResponderPreguntas(caso.respuesta);
    e.Poner(1, 76, 3);
    e.Poner(1, 70);
    e.juego.JugadorActual = 1;
    e.juego.ValorDado = 6;
    e.juego.FichaActual = e.Ficha(1, 70);
    e.juego.CantidadMover = 1;
    e.reglas().MoverFicha();
    e.dado.Poner({2, 3, 4, 5});
    TerminarMovimiento(e);

    EXPECT_EQ(e.juego.TipoJugador[1], kTipoNoJuega);
    EXPECT_EQ(Llamado(e, "PreguntarSiNo(52)"), caso.pregunta);
    EXPECT_EQ(e.partida.Terminada(), caso.terminada);
    if (!caso.terminada) {
        EXPECT_EQ(e.juego.JugadorActual, 2);
    }
}

// With two seated players the game ends without asking. With three, question 52 is asked and the
// answer decides whether play goes on. A demo goes on without asking.
INSTANTIATE_TEST_SUITE_P(
    Cases, JugadorTerminadoTest,
    ::testing::Values(
        CasoFinal{"TwoSeatedEndsAtOnce", {0, 1, 1, 0, 0}, false, true, false, true},
        CasoFinal{"ThreeSeatedAskedYes", {0, 1, 1, 1, 0}, false, true, true, false},
        CasoFinal{"ThreeSeatedAskedNo", {0, 1, 1, 1, 0}, false, false, true, true},
        CasoFinal{"DemoPlaysOnUnasked", {0, 1, 1, 1, 1}, true, false, false, false}),
    [](const auto& p) { return std::string(p.param.nombre); });

// Only teams 2 and 3 are seated, so nest squares 101-104 and 113-116 are empty. Tokens 4 to 11 sit
// on squares 105 to 112 in the nest pose, and the first turn goes to team 2.
TEST(NuevaPartida, SeatsOnlyTheChosenTeamsAndTheFirstOfThemStarts) {
    Escenario e({0, 0, kTipoComputadora, kTipoComputadora, 0});
    for (int s = 101; s <= 104; ++s) EXPECT_EQ(e.juego.Casillas[s].Cantidad, 0);
    for (int s = 113; s <= 116; ++s) EXPECT_EQ(e.juego.Casillas[s].Cantidad, 0);
    for (int t = 4; t <= 11; ++t) {
        EXPECT_EQ(e.juego.Fichas[t].Casilla, t + 101);
        EXPECT_EQ(e.juego.Fichas[t].Cuadro, kCuadroEnCasa);
    }
    e.dado.Poner({3});
    e.reglas().PasarTurno();
    EXPECT_EQ(e.juego.JugadorActual, 2);
}

// Building the Escenario does not clear the view; a later NuevaPartida does. It also resets the
// die to 5 and empties squares and walls.
TEST(NuevaPartida, OnlyALaterResetClearsTheBoard) {
    Escenario e;
    EXPECT_FALSE(Llamado(e, "LimpiarVista"));
    e.Poner(1, 30);
    e.juego.Barreras[1][1] = 2;
    e.reglas().NuevaPartida();
    EXPECT_TRUE(Llamado(e, "LimpiarVista"));
    EXPECT_EQ(e.juego.ValorDado, 5);
    EXPECT_EQ(e.juego.Casillas[30].Cantidad, 0);
    EXPECT_EQ(e.juego.Barreras[1][1], 0);
    EXPECT_EQ(e.Invariantes(), "");
}

// An extra throw still owed when NuevaPartida runs does not keep the turn. Team 4 gets the first
// turn, and the flag is cleared.
TEST(NuevaPartida, AnOwedExtraThrowLetsTeamFourStart) {
    Escenario e({0, kTipoComputadora, 0, 0, kTipoComputadora});
    e.juego.TurnoExtra = true;
    e.reglas().NuevaPartida();
    e.dado.Poner({3});
    e.reglas().PasarTurno();
    EXPECT_EQ(e.juego.JugadorActual, 4);
    EXPECT_FALSE(e.juego.TurnoExtra);
}

} // namespace
} // namespace tesk::prueba
