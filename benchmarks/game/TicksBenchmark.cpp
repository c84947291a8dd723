// The cost of the main timer's tick on the user-interface thread, through
// the real window code offscreen: a whole demo game on the fake devices and
// the virtual clock.

#include "benchmarks/game/MedidasTicks.h"

namespace tesk::prueba {
namespace {

void BM_TicksDeUnaPartidaDemo(benchmark::State& state) {
    Medidas m;
    for (auto _ : state) {
        JuegoPrueba j(static_cast<unsigned>(state.iterations()) + 3);
        j.Mostrar();
        j.EmpezarDemo();
        MedirTicks(j, m, [&] { return !j.Ventana().JuegoFinalizado[0].Visible(); });
    }
    m.Informar(state);
}
BENCHMARK(BM_TicksDeUnaPartidaDemo)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace tesk::prueba
