// The New Game dialog's seating rules on boxes without a window: sequences
// of clicks and where they leave the boxes, the seats OK would write, and
// random walks of clicks.

#include "game/SeleccionEquipos.h"
#include "tests/game/CaminoSeleccion.h"

#include <gtest/gtest.h>

#include <string>

namespace tesk::prueba {
namespace {

// The dialog's boxes as plain values, clicked as a person clicks them: a
// team box always toggles and tells the rules; a computer box toggles only
// while enabled.
class Mesa final : public CasillasEquipos {
public:
    Mesa() { seleccion.ActualizarAceptar(); }

    void Clic(int casilla) {
        if (casilla > kJugadores) {
            const int t = casilla - kJugadores;
            if (habilitada_[t]) computadora_[t] = computadora_[t] == 1 ? 0 : 1;
            return;
        }
        equipo_[casilla] = equipo_[casilla] == 1 ? 0 : 1;
        seleccion.CambioEquipo(casilla, equipo_[casilla]);
    }

    void Clics(const std::string& clics) {
        for (const int casilla : CasillasDe(clics)) Clic(casilla);
    }

    VistaSeleccion Ver() const {
        return {equipo_, computadora_, habilitada_, aceptar_, seleccion.EquiposElegidos(), seleccion.EquipoAnterior(),
                seleccion.UltimoEquipo()};
    }

    // As "teams 12, computer 1, enabled 12, OK, earlier 1, last 2".
    std::string Resumen() const {
        auto cuales = [](const auto& casillas, auto valor) {
            std::string lista;
            for (int t = 1; t <= kJugadores; ++t)
                if (casillas[t] == valor) lista += std::to_string(t);
            return lista;
        };
        return "teams " + cuales(equipo_, 1) + ", computer " + cuales(computadora_, 1) + ", enabled " +
               cuales(habilitada_, true) + (aceptar_ ? ", OK" : ", no OK") + ", earlier " +
               std::to_string(seleccion.EquipoAnterior()) + ", last " + std::to_string(seleccion.UltimoEquipo());
    }

    SeleccionEquipos seleccion{*this};

private:
    std::int16_t EstadoEquipo(int equipo) const override { return equipo_[equipo]; }
    void EstadoEquipo(int equipo, std::int16_t estado) override { equipo_[equipo] = estado == 1 ? 1 : 0; }
    std::int16_t EstadoComputadora(int equipo) const override { return computadora_[equipo]; }
    void EstadoComputadora(int equipo, std::int16_t estado) override { computadora_[equipo] = estado == 1 ? 1 : 0; }
    void ComputadoraHabilitada(int equipo, bool habilitada) override { habilitada_[equipo] = habilitada; }
    void AceptarHabilitado(bool habilitado) override { aceptar_ = habilitado; }

    std::array<std::int16_t, kJugadores + 1> equipo_{};
    std::array<std::int16_t, kJugadores + 1> computadora_{};
    std::array<bool, kJugadores + 1> habilitada_{};
    bool aceptar_ = true; // the load sets it
};

TEST(SeleccionEquipos, ClicksSeatTwoTeamsAndAThirdDropsTheOneSeatedLongest) {
    const struct {
        const char* clics;
        const char* resumen;
    } casos[] = {
        {"", "teams , computer , enabled , no OK, earlier 0, last 0"},
        {"c1 c3", "teams , computer , enabled , no OK, earlier 0, last 0"},
        {"1", "teams 1, computer 1, enabled 1, no OK, earlier 1, last 0"},
        {"1 2", "teams 12, computer 12, enabled 12, OK, earlier 1, last 2"},
        {"1 2 c2", "teams 12, computer 1, enabled 12, OK, earlier 1, last 2"},
        {"1 c1 c1", "teams 1, computer 1, enabled 1, no OK, earlier 1, last 0"},
        // A third check drops the tiger, checked earlier; the lizard then drops the pig.
        {"1 2 3", "teams 23, computer 23, enabled 23, OK, earlier 2, last 3"},
        {"1 2 3 4", "teams 34, computer 34, enabled 34, OK, earlier 3, last 4"},
        // Tiger out, lizard in: pig and lizard; the flamingo then drops the pig.
        {"1 2 1 4", "teams 24, computer 24, enabled 24, OK, earlier 2, last 4"},
        {"1 2 1 4 3", "teams 34, computer 34, enabled 34, OK, earlier 4, last 3"},
        // Unchecking either of two disables OK.
        {"1 2 2", "teams 1, computer 1, enabled 1, no OK, earlier 1, last 1"},
        {"1 2 1", "teams 2, computer 2, enabled 2, no OK, earlier 2, last 2"},
        {"1 2 2 3 4", "teams 34, computer 34, enabled 34, OK, earlier 3, last 4"},
        {"1 2 1 3 4", "teams 34, computer 34, enabled 34, OK, earlier 3, last 4"},
        {"1 1", "teams , computer , enabled , no OK, earlier 0, last 0"},
        {"1 2 1 2", "teams , computer , enabled , no OK, earlier 0, last 0"},
        // A dropped team's computer box is disabled and cleared; seated
        // again, the team is a computer player again.
        {"1 c1 2 3", "teams 23, computer 23, enabled 23, OK, earlier 2, last 3"},
        {"1 c1 2 3 c1", "teams 23, computer 23, enabled 23, OK, earlier 2, last 3"},
        {"1 c1 2 3 1", "teams 13, computer 13, enabled 13, OK, earlier 3, last 1"},
    };
    for (const auto& caso : casos) {
        Mesa mesa;
        mesa.Clics(caso.clics);
        EXPECT_EQ(mesa.Resumen(), caso.resumen) << "clicks \"" << caso.clics << "\"";
    }
}

TEST(SeleccionEquipos, TheSeatsAreThoseOfTheCheckedTeamsAndTheirComputerBoxes) {
    using Tipos = std::array<int, kJugadores + 1>;
    const struct {
        const char* clics;
        Tipos tipos;
    } casos[] = {
        {"1 2", {0, 1, 1, 0, 0}},
        {"1 2 c2", {0, 1, -1, 0, 0}},
        {"1 2 c2 c1", {0, -1, -1, 0, 0}},
        {"4 3 c4 2", {0, 0, 1, 1, 0}},
        {"3 c3 2 c2 c2", {0, 0, 1, -1, 0}},
    };
    for (const auto& caso : casos) {
        Mesa mesa;
        mesa.Clics(caso.clics);
        EXPECT_EQ(mesa.seleccion.Tipos(), caso.tipos) << "clicks \"" << caso.clics << "\"";
    }
}

TEST(SeleccionEquipos, RandomWalksOfClicksKeepEveryRule) {
    for (unsigned semilla = 1; semilla <= 10; ++semilla) {
        Mesa mesa;
        Caminar(semilla, 300, [&](int casilla) { mesa.Clic(casilla); }, [&] { return mesa.Ver(); });
        if (HasFatalFailure()) return;
    }
}

} // namespace
} // namespace tesk::prueba
