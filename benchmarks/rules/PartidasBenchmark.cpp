#include "game/rules/AzarSembrado.h"
#include "game/rules/PartidaSinVentana.h"

#include <benchmark/benchmark.h>

namespace tesk {
namespace {

// Whole four-computer games on the rules core, one after the other.
void BM_PartidaCuatroComputadoras(benchmark::State& state) {
    AzarSembrado azar(7);
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    PartidaSinVentana partida(juego, azar);
    std::int64_t movimientos = 0;
    partida.AlTerminarMovimiento([&] { ++movimientos; });
    for (auto _ : state) {
        partida.EmpezarPartida({0, 1, 1, 1, 1}, true);
        while (!partida.Terminada() && partida.Paso()) {
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(movimientos), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PartidaCuatroComputadoras)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tesk
