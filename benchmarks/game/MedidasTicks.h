#pragma once

// Timing the main timer's ticks of a game under test: every tick, and the
// busiest ones, in which a move's film ends: the move's events are applied,
// its first clip opens and the music is polled. Reported as median and 99th
// percentile, in milliseconds.

#include "platform/EventLoop.h"
#include "platform/Scheduler.h"
#include "tests/game/JuegoPrueba.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace tesk::prueba {

// The game plays off screen, unless QT_QPA_PLATFORM names a platform, so
// the ticks are measured on a machine without a display too.
[[maybe_unused]] inline const bool kSinPantalla = setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0;

using Reloj = std::chrono::steady_clock;

inline double Percentil(std::vector<double> v, double p) {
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

// Times the main timer's ticks, one virtual tick after another, while
// `seguir()` holds.
template <class Seguir>
void MedirTicks(JuegoPrueba& j, Medidas& m, Seguir seguir) {
    while (seguir()) {
        const bool movia = j.PeliculaDeMovimiento();
        const auto inicio = Reloj::now();
        platform::Scheduler::Get().Advance(kTick);
        const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
        m.todos.push_back(ms);
        if (movia && !j.PeliculaDeMovimiento()) m.cargados.push_back(ms);
        platform::ProcessPendingEvents();
    }
}

} // namespace tesk::prueba
