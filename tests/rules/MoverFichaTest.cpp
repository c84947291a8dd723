/*
 * Tests ReglasJuego::MoverFicha without playing a turn: each test writes JugadorActual, ValorDado,
 * FichaActual and CantidadMover as a turn would, calls MoverFicha, and reads what it queued. The
 * parameterised test compares the queued view events (Movimientos), the video queue (ColaVideos)
 * and TurnoExtra with exact expected lists, then applies the events and checks the invariants. The
 * single tests cover where captured tokens land, the goal counter, when a record leaves its
 * square, the changed-game flag and a throw blocked by a wall.
 */
#include "Escenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tesk::prueba {
namespace {

using Eventos = std::vector<std::array<int, 3>>;   // {Jugador, Casilla, Clase}
using Videos = std::vector<std::array<int, 2>>;    // {Tipo, Param}

// preparar only places tokens and walls; the fields after it describe the move player 1 then
// makes.
struct CasoMovimiento {
    const char* nombre;
    std::function<void(Escenario&)> preparar;
    // Must be a square holding a record of player 1; a square without one makes FichaActual
    // negative and stops the case at the ASSERT_GE.
    int desde;        // square of the moving record of player 1
    int cantidad;     // CantidadMover
    int dado;
    // Expected in the exact order MoverFicha queues them, so reordered but otherwise equal events
    // fail the case.
    Eventos eventos;
    Videos videos;
    bool turnoExtra;
};

// Reads only the first CantidadMovimientos entries, so whatever lies beyond the count never enters
// the comparison.
Eventos EventosDe(const EstadoJuego& juego) {
    Eventos e;
    for (int i = 0; i < juego.CantidadMovimientos; ++i) {
        e.push_back({juego.Movimientos[i].Jugador, juego.Movimientos[i].Casilla, juego.Movimientos[i].Clase});
    }
    return e;
}

// As EventosDe: only the first CantidadVideos entries count.
Videos VideosDe(const EstadoJuego& juego) {
    Videos v;
    for (int i = 0; i < juego.CantidadVideos; ++i) v.push_back({juego.ColaVideos[i].Tipo, juego.ColaVideos[i].Param});
    return v;
}

class MoverFichaTest : public ::testing::TestWithParam<CasoMovimiento> {};

// Each kind of move records exactly the view changes of its kind, and after
// its film the records and walls agree with the squares again.
TEST_P(MoverFichaTest, RecordsTheEventsOfItsKind) {
    const CasoMovimiento& caso = GetParam();
    Escenario e;
    caso.preparar(e);
    // Every case moves player 1, so the expected lists are written from player 1's side.
    e.juego.JugadorActual = 1;
    e.juego.ValorDado = caso.dado;
    e.juego.FichaActual = e.Ficha(1, caso.desde);
    e.juego.CantidadMover = caso.cantidad;
    // ASSERT rather than EXPECT: MoverFicha must not run with no token chosen.
    ASSERT_GE(e.juego.FichaActual, 0);

    e.reglas().MoverFicha();

    EXPECT_EQ(EventosDe(e.juego), caso.eventos);
    EXPECT_EQ(VideosDe(e.juego), caso.videos);
    EXPECT_EQ(e.juego.TurnoExtra, caso.turnoExtra);
    // The queued events are applied first; MoverFicha alone can leave records behind, as
    // RecordsLeaveAtOnceOnlyFromAnEmptiedSquare shows.
    e.reglas().AplicarMovimientos();
    EXPECT_EQ(e.Invariantes(), "");
}

// In TrackCapture a three takes player 1 from 10 to 13, where player 2's single token stands: the
// captured token's events come first (leaving 13, arriving on 105), then the mover's four, then
// videos {1,4} and {2,0}, and TurnoExtra is set. LargestCaptureRecordsNine grows the same pattern:
// four captured tokens give one event for their square plus four nest arrivals, then the mover's
// four, nine in all.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MoverFichaTest,
    ::testing::Values(
        CasoMovimiento{"NestToEmptyExit", [](Escenario&) {}, 104, 1, 6,
                       {{1, 5, 0}, {1, 5, 1}, {1, 104, 1}}, {{1, 1}}, false},
        CasoMovimiento{"NestOntoOwnTokens", [](Escenario& e) { e.Poner(1, 5); }, 104, 1, 6,
                       {{1, 104, 1}}, {{1, 1}}, false},
        CasoMovimiento{"NestCapturesOnExit", [](Escenario& e) { e.Poner(2, 5, 2); }, 104, 1, 1,
                       {{2, 5, 2}, {2, 105, 0}, {2, 106, 0}, {1, 5, 0}, {1, 5, 1}, {1, 104, 1}},
                       {{1, 1}, {1, 4}, {2, 0}}, true},
        CasoMovimiento{"TrackToEmpty", [](Escenario& e) { e.Poner(1, 10); }, 10, 1, 3,
                       {{1, 13, 0}, {1, 13, 1}, {1, 10, 1}, {1, 13, 1}}, {}, false},
        CasoMovimiento{"TrackOntoOwn", [](Escenario& e) { e.Poner(1, 10); e.Poner(1, 13); }, 10, 1, 3,
                       {{1, 10, 1}, {1, 13, 1}}, {}, false},
        CasoMovimiento{"TrackCapture", [](Escenario& e) { e.Poner(1, 10); e.Poner(2, 13); }, 10, 1, 3,
                       {{2, 13, 2}, {2, 105, 0}, {1, 13, 0}, {1, 13, 1}, {1, 10, 1}, {1, 13, 1}},
                       {{1, 4}, {2, 0}}, true},
        CasoMovimiento{"PartOfStackLeavesOne", [](Escenario& e) { e.Poner(1, 10, 2); }, 10, 1, 2,
                       {{1, 12, 0}, {1, 12, 1}, {1, 10, 1}, {1, 12, 1}}, {}, false},
        CasoMovimiento{"PartOfStackLeavesTwo", [](Escenario& e) { e.Poner(1, 10, 3); }, 10, 1, 2,
                       {{1, 12, 0}, {1, 12, 1}, {1, 12, 1}}, {}, false},
        CasoMovimiento{"IntoEmptyColumnSquare", [](Escenario& e) { e.Poner(1, 66); }, 66, 1, 5,
                       {{1, 71, 0}, {1, 66, 1}}, {}, false},
        CasoMovimiento{"OntoOwnColumnSquare", [](Escenario& e) { e.Poner(1, 66); e.Poner(1, 71); }, 66, 1, 5,
                       {{1, 66, 1}}, {}, false},
        CasoMovimiento{"ToTheGoal", [](Escenario& e) { e.Poner(1, 72); }, 72, 1, 4,
                       {{1, 72, 1}}, {{1, 1}}, false},
        CasoMovimiento{"FourthToTheGoal", [](Escenario& e) { e.Poner(1, 76, 3); e.Poner(1, 72); }, 72, 1, 4,
                       {{1, 72, 1}}, {{1, 3}}, false},
        CasoMovimiento{"BouncedBackWholeStackOnTrack", [](Escenario& e) { e.Poner(1, 11, 2); e.Muralla(2, 12); }, 11, 2, 1,
                       {{1, 11, 0}, {1, 11, 1}}, {}, false},
        CasoMovimiento{"BouncedBackPartOfStackOnTrack", [](Escenario& e) { e.Poner(1, 11, 2); e.Muralla(2, 12); }, 11, 1, 1,
                       {{1, 11, 1}}, {}, false},
        CasoMovimiento{"BouncedBackWholeInColumn", [](Escenario& e) { e.Poner(1, 74); }, 74, 1, 4,
                       {{1, 74, 0}}, {}, false},
        CasoMovimiento{"BouncedBackPartInColumn", [](Escenario& e) { e.Poner(1, 74, 2); }, 74, 1, 4,
                       {}, {}, false},
        CasoMovimiento{"SixCapturesAWholeWall", [](Escenario& e) { e.Poner(1, 6); e.Muralla(2, 12, 3); }, 6, 1, 6,
                       {{2, 12, 2}, {2, 105, 0}, {2, 106, 0}, {2, 107, 0}, {1, 12, 0}, {1, 12, 1}, {1, 6, 1}, {1, 12, 1}},
                       {{1, 4}, {2, 0}}, true},
        CasoMovimiento{"LargestCaptureRecordsNine", [](Escenario& e) { e.Poner(1, 20); e.Poner(2, 23, 4); }, 20, 1, 3,
                       {{2, 23, 2}, {2, 105, 0}, {2, 106, 0}, {2, 107, 0}, {2, 108, 0}, {1, 23, 0}, {1, 23, 1}, {1, 20, 1}, {1, 23, 1}},
                       {{1, 4}, {2, 0}}, true}),
    [](const auto& p) { return std::string(p.param.nombre); });

TEST(MoverFicha, CapturedTokensFillTheFirstFreeNestSquares) {
    Escenario e;
    // Each Poner takes nest tokens in turn; the trailing comments name the nest squares each call
    // frees.
    e.Poner(2, 30, 1);        // frees 105
    e.Poner(2, 13, 2);        // frees 106, 107
    e.Poner(1, 10);
    // Send the token on 30 home first so that 105 is taken again.
    e.juego.Casillas[30] = {};
    e.juego.Fichas[e.Ficha(2, 30)].Casilla = 105;
    e.juego.Casillas[105] = {1, 2};
    e.juego.JugadorActual = 1;
    e.juego.ValorDado = 3;
    e.juego.FichaActual = e.Ficha(1, 10);
    e.juego.CantidadMover = 1;

    // The three from 10 lands on 13 and captures both of player 2's tokens there.
    e.reglas().MoverFicha();

    // With 105 taken again, the two captured tokens must fill 106 and 107, the lowest nest squares
    // still free, and not go back to where they came from.
    EXPECT_EQ(e.juego.Casillas[106].Dueño, 2);
    EXPECT_EQ(e.juego.Casillas[107].Dueño, 2);
    // The mover ends alone on 13, now owned by player 1.
    EXPECT_EQ(e.juego.Casillas[13].Dueño, 1);
    EXPECT_EQ(e.juego.Casillas[13].Cantidad, 1);
}

TEST(MoverFicha, GoalCounterShowsTheNewCountAndTheFourthFinishes) {
    Escenario e;
    // Two tokens already on goal 76; the moves from 73 and 75 bring the count to three and then
    // four.
    e.Poner(1, 76, 2);
    e.Poner(1, 73);
    e.Poner(1, 75);
    e.juego.JugadorActual = 1;
    e.juego.ValorDado = 3;
    e.juego.FichaActual = e.Ficha(1, 73);
    e.juego.CantidadMover = 1;
    // 73 plus a three reaches 76: the third goal token, so the team is not finished yet.
    e.reglas().MoverFicha();
    EXPECT_FALSE(e.juego.JugadorTerminado);
    // The first move's events are applied before the second move, so the second starts from an
    // up-to-date board.
    e.reglas().AplicarMovimientos();

    // JugadorActual and CantidadMover carry over from the first move; only the throw and the token
    // change.
    e.juego.ValorDado = 1;
    e.juego.FichaActual = e.Ficha(1, 75);
    // The call log is cleared here, so the search below sees only the calls of the fourth token's
    // move.
    e.partida.OlvidarLlamadas();
    // 75 plus a one reaches 76: the fourth token, which finishes player 1.
    e.reglas().MoverFicha();

    EXPECT_TRUE(e.juego.JugadorTerminado);
    EXPECT_EQ(e.juego.Casillas[76].Cantidad, 4);
    const auto& llamadas = e.partida.Llamadas();
    EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), "MostrarContadorMeta(1,4)"), llamadas.end());
}

TEST(MoverFicha, RecordsLeaveAtOnceOnlyFromAnEmptiedSquare) {
    Escenario e;
    // Two tokens on 10 share a single record.
    e.Poner(1, 10, 2);
    e.juego.JugadorActual = 1;
    e.juego.ValorDado = 3;
    const int ficha = e.Ficha(1, 10);
    e.juego.FichaActual = ficha;
    e.juego.CantidadMover = 1;
    // Only one of the two tokens moves, so square 10 still holds a token.
    e.reglas().MoverFicha();
    EXPECT_EQ(e.juego.Fichas[ficha].Casilla, 10) << "the square keeps a token, so it keeps its record";

    // The first move's events are applied before the record on 10 is looked up again for the
    // second token.
    e.reglas().AplicarMovimientos();
    e.juego.FichaActual = e.Ficha(1, 10);
    // Now the last token leaves, so square 10 is emptied.
    e.reglas().MoverFicha();
    // Checked before AplicarMovimientos: an emptied square loses its record during MoverFicha
    // itself.
    EXPECT_EQ(e.Ficha(1, 10), kSinFicha) << "the last token leaves: the record goes at once";
}

TEST(MoverFicha, OnlyOutsideDemoMarksTheGameChanged) {
    for (const bool demo : {false, true}) {
        Escenario e;
        e.Poner(1, 10);
        e.juego.ModoDemo = demo;
        // The flag is cleared before each move, so only MoverFicha can have set it.
        e.juego.PartidaModificada = false;
        e.juego.JugadorActual = 1;
        e.juego.ValorDado = 2;
        e.juego.FichaActual = e.Ficha(1, 10);
        e.juego.CantidadMover = 1;
        e.reglas().MoverFicha();
        EXPECT_EQ(e.juego.PartidaModificada, !demo);
    }
}

TEST(MoverFicha, AOneIntoAWallChangesNoSquare) {
    Escenario e;
    e.Poner(1, 11);
    // Player 2's wall on 12 sits one square ahead of player 1's token, so a one runs straight into
    // it.
    e.Muralla(2, 12);
    const auto antes = e.juego.Casillas;
    e.juego.JugadorActual = 1;
    e.juego.ValorDado = 1;
    e.juego.FichaActual = e.Ficha(1, 11);
    e.juego.CantidadMover = 1;
    // RecorridoTest's WallStopsAOne gives the same walk: from 11 with a one, the token ends on 11.
    e.reglas().MoverFicha();
    // Only Cantidad and Dueño of squares 1 to kCasillas are compared.
    for (int s = 1; s <= kCasillas; ++s) {
        EXPECT_EQ(e.juego.Casillas[s].Cantidad, antes[s].Cantidad) << s;
        EXPECT_EQ(e.juego.Casillas[s].Dueño, antes[s].Dueño) << s;
    }
}

} // namespace
} // namespace tesk::prueba
