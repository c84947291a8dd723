#include "Escenario.h"

#include <gtest/gtest.h>

#include <string>

namespace tesk::prueba {
namespace {

// The callbacks are answered in the order they came, also once more are
// waiting than the queue first holds and while it wraps. The current player
// is not seated, so an answered throw (E) only counts a failed throw and asks
// nothing more; a settled die (D) shows the corner die and queues a throw.
TEST(PartidaSinVentana, AnswersCallbacksInTheOrderTheyCame) {
    Escenario e({0, kTipoComputadora, kTipoComputadora, 0, 0});
    e.juego.JugadorActual = 3;
    e.juego.ValorDado = 2;
    e.juego.TiradasFallidas = -1000;
    std::string respondidas;
    auto paso = [&] {
        const int fallidas = e.juego.TiradasFallidas;
        if (!e.partida.Paso()) return false;
        respondidas += e.juego.TiradasFallidas != fallidas ? 'E' : 'D';
        return true;
    };

    for (int i = 0; i < 5; ++i) e.partida.AnimarDado();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(paso());
    for (int i = 0; i < 10; ++i) e.partida.MostrarDadoEsquina();
    while (paso()) {
    }

    EXPECT_EQ(respondidas, "DDDDD" + std::string(15, 'E'));
}

} // namespace
} // namespace tesk::prueba
