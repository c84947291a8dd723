#include "game/rules/AzarSembrado.h"
#include "game/rules/PartidaSinVentana.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

constexpr int kPartidas = 1000;
constexpr int kMaxMovimientosPorPartida = 5000;

// Whole demo games, played one after the other as the program plays them:
// every game ends, the state is consistent after every move, and the
// presentation counts every move.
TEST(Soak, ThousandFourComputerGamesEndConsistently) {
    AzarSembrado azar(20261214);
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    PartidaSinVentana partida(juego, azar);

    long long movimientos = 0;
    for (int n = 0; n < kPartidas; ++n) {
        partida.EmpezarPartida({0, 1, 1, 1, 1}, true);
        const auto vigilancia = partida.JugarVigilando(kMaxMovimientosPorPartida + 1);
        ASSERT_EQ(vigilancia.Fallo, "") << "game " << n << " after move " << vigilancia.Movimientos;
        ASSERT_TRUE(partida.Terminada()) << "game " << n << " has not ended after " << vigilancia.Movimientos << " moves";
        int enJuego = 0;
        for (int p = 1; p <= kJugadores; ++p) enJuego += juego.TipoJugador[p] != kTipoNoJuega;
        ASSERT_EQ(enJuego, 1) << "game " << n;
        movimientos += vigilancia.Movimientos;
    }
    EXPECT_EQ(partida.MovimientosHechos(), movimientos);
}

} // namespace
} // namespace tesk
