#include "game/rules/PartidaSinVentana.h"

#include <benchmark/benchmark.h>

#include <random>

namespace tesk {
namespace {

class AzarSembrado : public Azar {
public:
    explicit AzarSembrado(unsigned semilla) : motor_(semilla) {}
    double Uniforme() override { return std::uniform_real_distribution<double>(0.0, 1.0)(motor_); }

private:
    std::mt19937 motor_;
};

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
