// The cost of the main timer's tick on the user-interface thread, through
// the real window code offscreen: a whole demo game on the fake devices and
// the virtual clock, and a minute of demo on the real devices.
// Reported: median and 99th percentile of every tick, and of the busiest
// ticks, those in which a move's film ends: the move's events are applied,
// its first clip opens and the music is polled.

#include "platform/EventLoop.h"
#include "platform/Scheduler.h"
#include "tests/game/JuegoPrueba.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace tesk::prueba {
namespace {

using Reloj = std::chrono::steady_clock;

bool PeliculaDeMovimiento(VentanaJuego& v) {
    const int t = v.Animacion().Pelicula().Trayec();
    return v.Animacion().PeliculaActiva() && t >= 1 && t <= 28;
}

double Percentil(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

struct Medidas {
    std::vector<double> todos;
    std::vector<double> cargados;

    void Informar(benchmark::State& state) const {
        state.counters["ticks"] = static_cast<double>(todos.size());
        state.counters["all_median_ms"] = Percentil(todos, 0.5);
        state.counters["all_p99_ms"] = Percentil(todos, 0.99);
        state.counters["busiest"] = static_cast<double>(cargados.size());
        state.counters["busiest_median_ms"] = Percentil(cargados, 0.5);
        state.counters["busiest_p99_ms"] = Percentil(cargados, 0.99);
    }
};

// Times one tick of the main timer, run by `tick`.
template <class F>
void Medir(JuegoPrueba& j, Medidas& m, F tick) {
    const bool movia = PeliculaDeMovimiento(j.V());
    const auto inicio = Reloj::now();
    tick();
    const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
    m.todos.push_back(ms);
    if (movia && !PeliculaDeMovimiento(j.V())) m.cargados.push_back(ms);
}

void BM_TicksDeUnaPartidaDemo(benchmark::State& state) {
    Medidas m;
    for (auto _ : state) {
        JuegoPrueba j(static_cast<unsigned>(state.iterations()) + 3);
        j.Mostrar();
        j.EmpezarDemo();
        while (!j.Ventana().JuegoFinalizado[0].Visible()) {
            Medir(j, m, [] { platform::Scheduler::Get().Advance(kTick); });
            platform::ProcessPendingEvents();
        }
    }
    m.Informar(state);
}
BENCHMARK(BM_TicksDeUnaPartidaDemo)->Iterations(1)->Unit(benchmark::kSecond);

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
        while (Reloj::now() < fin && !j.Ventana().JuegoFinalizado[0].Visible()) {
            Medir(j, m, [] { platform::Scheduler::Get().Advance(kTick); });
            platform::ProcessPendingEvents();
        }
    }
    m.Informar(state);
}
BENCHMARK(BM_TicksDeUnMinutoConMediosReales)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace tesk::prueba
