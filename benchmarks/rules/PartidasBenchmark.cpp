#include "game/rules/AzarSembrado.h"
#include "game/rules/PartidaSinVentana.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace tesk {
namespace {

// Numbers of a seeded generator drawn before the clock starts and then read
// in a loop, so that only the rules are timed.
class AzarPrevio : public Azar {
public:
    AzarPrevio(unsigned semilla, std::size_t cantidad) : numeros_(cantidad) {
        AzarSembrado azar(semilla);
        for (double& r : numeros_) r = azar.Uniforme();
    }
    double Uniforme() override {
        const double r = numeros_[siguiente_];
        siguiente_ = siguiente_ + 1 == numeros_.size() ? 0 : siguiente_ + 1;
        return r;
    }

private:
    std::vector<double> numeros_;
    std::size_t siguiente_ = 0;
};

// Whole four-computer games on the rules core, one after the other, the
// computer player deciding every move.
void JugarPartidas(benchmark::State& state, Azar& azar) {
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    PartidaSinVentana partida(juego, azar);
    for (auto _ : state) {
        partida.EmpezarPartida({0, 1, 1, 1, 1}, true);
        while (!partida.Terminada() && partida.Paso()) {
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(partida.MovimientosHechos()), benchmark::Counter::kIsRate);
}

// The die drawn from the seeded generator as the games are played.
void BM_PartidaCuatroComputadoras(benchmark::State& state) {
    AzarSembrado azar(7);
    JugarPartidas(state, azar);
}
BENCHMARK(BM_PartidaCuatroComputadoras)->Unit(benchmark::kMicrosecond);

// The die drawn from numbers drawn beforehand: the rules alone.
void BM_PartidaCuatroComputadorasNumerosPrevios(benchmark::State& state) {
    AzarPrevio azar(7, 1 << 16);
    JugarPartidas(state, azar);
}
BENCHMARK(BM_PartidaCuatroComputadorasNumerosPrevios)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tesk
