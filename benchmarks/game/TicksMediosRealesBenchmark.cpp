// The cost of the main timer's tick with the real tunes and clips, through
// the real window code offscreen. One program start per process, so this
// runs apart from the whole game on the fake devices.

#include "benchmarks/game/MedidasTicks.h"

namespace tesk::prueba {
namespace {

// The real devices play in real time while the ticks follow one another as
// fast as they run: a clip's end is waited for by many cheap polls, so only
// the busiest ticks are telling here.
void BM_TicksDeUnMinutoConMediosReales(benchmark::State& state) {
    Medidas m;
    for (auto _ : state) {
        JuegoPrueba j(5, TESK_PROGRAM_DIR, Dispositivos::Reales);
        platform::Scheduler::Get().UseVirtualClock();
        j.Mostrar();
        j.EmpezarDemo();
        const auto fin = Reloj::now() + std::chrono::seconds(60);
        MedirTicks(j, m, [&] { return Reloj::now() < fin && !j.Ventana().JuegoFinalizado[0].Visible(); });
    }
    m.Informar(state);
}
BENCHMARK(BM_TicksDeUnMinutoConMediosReales)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace tesk::prueba
