#include "game/rules/AzarSembrado.h"
#include "game/rules/Invariantes.h"
#include "game/rules/PartidaSinVentana.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

constexpr int kPartidas = 1000;
constexpr int kMaxMovimientosPorPartida = 5000;

// Whole demo games, played one after the other as the program plays them:
// every game ends, and the state is consistent after every move.
TEST(Soak, ThousandFourComputerGamesEndConsistently) {
    AzarSembrado azar(20261214);
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    PartidaSinVentana partida(juego, azar);
    int movimientos = 0;
    std::string fallo;
    partida.AlTerminarMovimiento([&] {
        ++movimientos;
        if (fallo.empty()) fallo = ComprobarInvariantes(juego);
    });

    for (int n = 0; n < kPartidas; ++n) {
        movimientos = 0;
        partida.EmpezarPartida({0, 1, 1, 1, 1}, true);
        while (!partida.Terminada() && movimientos <= kMaxMovimientosPorPartida && fallo.empty() && partida.Paso()) {
        }
        ASSERT_EQ(fallo, "") << "game " << n << " after move " << movimientos;
        ASSERT_TRUE(partida.Terminada()) << "game " << n << " has not ended after " << movimientos << " moves";
        int enJuego = 0;
        for (int p = 1; p <= kJugadores; ++p) enJuego += juego.TipoJugador[p] != kTipoNoJuega;
        ASSERT_EQ(enJuego, 1) << "game " << n;
    }
}

} // namespace
} // namespace tesk
