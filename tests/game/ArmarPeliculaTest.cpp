// Move films from the route walker's points: the steps of each kind of walk,
// and for every legal walk, a film that ends where the token lands.

#include "game/ArmarPelicula.h"
#include "game/geometry/GeometriaTablero.h"
#include "game/rules/Declaraciones.h"
#include "game/rules/TablasTablero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace tesk {
namespace {

// One step of a film as read back from ControlPelicula: its track, start and end positions, step
// count, bounce flag and type. The defaults let a case give only the first three or four fields.
struct Paso {
    int Trayec;
    float PosIni;
    float PosFin;
    int Pasos = 0;
    bool Reculeo = false;
    int Tipo = 0;
};

// Prints every field of a step, so a failing comparison shows the whole step.
std::ostream& operator<<(std::ostream& os, const Paso& p) {
    return os << p.Trayec << " / " << p.PosIni << " -> " << p.PosFin << " / " << p.Pasos << (p.Reculeo ? " R" : "")
              << " T" << p.Tipo;
}

// A starting square above 100 makes the test build the film with no walker points and the last
// argument set; any other square is walked with Caminar first.
struct Caso {
    const char* nombre;
    int jugador;
    int inicio;
    int tirada;
    int muralla; // a wall of another player on this square, 0 none
    std::vector<Paso> pasos;
};

// The walk as the move plays it: the walker's points and the landing point.
struct Recorrido {
    std::vector<PuntoRecorrido> puntos;
    int destino = 0;
};

// Builds a fresh game state with the die set to `tirada`, then gives every wall slot whose square
// equals `muralla` to the next player (jugador % kJugadores + 1, so player 4's walls belong to
// player 1). The wall is therefore never the walker's own. CalcularRecorrido fills the points and
// returns the landing square.
Recorrido Caminar(int jugador, int inicio, int tirada, int muralla) {
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    juego.ValorDado = tirada;
    for (int k = 1; k <= kSlotsMuralla; ++k)
        if (juego.Barreras[k][0] == muralla) juego.Barreras[k][1] = jugador % kJugadores + 1;
    std::array<PuntoRecorrido, kMaxPuntos> puntos{};
    int n = 0;
    bool bloqueado = false;
    bool entraColumna = false;
    Recorrido r;
    r.destino = CalcularRecorrido(juego, jugador, inicio, puntos, n, bloqueado, entraColumna);
    // The landing square is appended after the walker's points, so it is always the last point of
    // the walk that ArmarPelicula receives.
    AgregarPunto(puntos, n, static_cast<float>(r.destino), EsPista(r.destino) ? 5 : 2);
    r.puntos.assign(puntos.begin(), puntos.begin() + n);
    return r;
}

// Rewinds the film and reads steps until Trayec goes negative. The only negative value accepted as
// the end is kFinPeliculaMovimiento.
std::vector<Paso> Pasos(ControlPelicula& pelicula) {
    std::vector<Paso> pasos;
    pelicula.ResetIndice();
    while (pelicula.Trayec() >= 0) {
        pasos.push_back({pelicula.Trayec(), pelicula.PosIni(), pelicula.PosFin(), pelicula.Pasos(),
                         pelicula.Reculeo(), pelicula.Tipo()});
        pelicula.Incrementar();
    }
    EXPECT_EQ(pelicula.Trayec(), kFinPeliculaMovimiento);
    return pasos;
}

class Peliculas : public testing::TestWithParam<Caso> {};

TEST_P(Peliculas, RecordTheStepsOfTheWalk) {
    const Caso& c = GetParam();
    ControlPelicula pelicula;
    if (c.inicio > 100) {
        ArmarPelicula(pelicula, c.jugador, c.inicio, {}, true);
    } else {
        const Recorrido r = Caminar(c.jugador, c.inicio, c.tirada, c.muralla);
        ArmarPelicula(pelicula, c.jugador, c.inicio, r.puntos, false);
    }
    const std::vector<Paso> pasos = Pasos(pelicula);
    // Checked with ASSERT so that the loop below never indexes past either vector.
    ASSERT_EQ(pasos.size(), c.pasos.size()) << c.nombre;
    for (std::size_t i = 0; i < pasos.size(); ++i) {
        const Paso& p = pasos[i];
        const Paso& e = c.pasos[i];
        EXPECT_EQ(p.Trayec, e.Trayec) << c.nombre << " step " << i << ": " << p;
        // Positions are floats such as 11/15, so they are compared within a tolerance rather than
        // exactly.
        EXPECT_NEAR(p.PosIni, e.PosIni, 5e-5) << c.nombre << " step " << i << ": " << p;
        EXPECT_NEAR(p.PosFin, e.PosFin, 5e-5) << c.nombre << " step " << i << ": " << p;
        EXPECT_EQ(p.Pasos, e.Pasos) << c.nombre << " step " << i << ": " << p;
        EXPECT_EQ(p.Reculeo, e.Reculeo) << c.nombre << " step " << i << ": " << p;
        EXPECT_EQ(p.Tipo, e.Tipo) << c.nombre << " step " << i << ": " << p;
    }
    // Rewinding after the read-out lets the test check that the film names the moving player as
    // its character.
    pelicula.ResetIndice();
    EXPECT_EQ(pelicula.Personaje(), c.jugador);
}

// Positions along a track are written as multiples of this where they are not round. For example,
// 0.2 is 3/15 and 5 * k1_15 is 1/3.
constexpr float k1_15 = 1.0f / 15;

// Example, "wall bounce": player 1 starts on 10, throws 3 and meets a wall on 12. The film goes
// forward 2 steps on track 2 (0.2 to 0.4), then its flagged bounce steps run back and end at 0.2,
// where it started.
INSTANTIATE_TEST_SUITE_P(
    Movimientos, Peliculas,
    testing::Values(
        Caso{"flamingo leaves its nest", 3, 109, 6, 0, {{19, 0, 0, 0, false, 2}, {23, 0, 0}, {27, 0, 0, 0, false, 2}}},
        Caso{"plain walk", 1, 10, 3, 0, {{2, 0.2f, 0.6f, 3}}},
        Caso{"bend, entry and column", 2, 14, 5, 0,
             {{2, 11 * k1_15, 1, 2}, {3, 0, 0.5f, 1}, {14, -2 * k1_15, 2 * k1_15, 2}}},
        Caso{"from its own entry square", 2, 17, 1, 0, {{14, -2 * k1_15, 0, 1}}},
        Caso{"wall bounce", 1, 10, 3, 12,
             {{2, 0.2f, 0.4f, 2},
              {2, 0.4f, 5 * k1_15, 0, true, 1},
              {2, 5 * k1_15, 0.2f, 1, true},
              {2, 0.2f, 0.2f, 0, true, 2}}},
        Caso{"wall bounce back across a bend", 1, 10, 5, 12,
             {{2, 0.2f, 0.4f, 2},
              {2, 0.4f, 5 * k1_15, 0, true, 1},
              {2, 5 * k1_15, 0, 3, true},
              {1, 1, 14 * k1_15, 1, true},
              {1, 14 * k1_15, 14 * k1_15, 0, true, 2}}},
        Caso{"wall right after a corner", 2, 16, 2, 17,
             {{3, 0, 0.25f, 1}, {3, 0.25f, 0, 0, true, 1}, {2, 1, 13 * k1_15, 1, true},
              {2, 13 * k1_15, 13 * k1_15, 0, true, 2}}},
        Caso{"a one into a wall", 1, 11, 1, 12,
             {{2, 5 * k1_15, 0.4f, 1}, {2, 0.4f, 5 * k1_15, 0, true, 1}, {2, 5 * k1_15, 5 * k1_15, 0, true, 2}}},
        Caso{"goal bounce", 1, 74, 5, 0,
             {{13, 10 * k1_15, 1, 3}, {13, 1, 14 * k1_15, 0, true, 1}, {13, 14 * k1_15, 8 * k1_15, 3, true},
              {13, 8 * k1_15, 8 * k1_15, 0, true, 2}}},
        Caso{"across square 68", 3, 66, 4, 0, {{11, 13 * k1_15, 1, 1}, {12, 0, 1, 2}, {1, 0, 2 * k1_15, 1}}},
        Caso{"into the column from 66", 1, 66, 4, 0,
             {{11, 13 * k1_15, 1, 1}, {12, 0, 0.5f, 1}, {13, -2 * k1_15, 2 * k1_15, 2}}}),
    [](const testing::TestParamInfo<Caso>& caso) { return "Case" + std::to_string(caso.index); });

// Every walk any player can make ends its film on the drawn square where the
// token lands, in at most five steps.
TEST(PeliculasDeTodosLosRecorridos, EndWhereTheTokenLands) {
    // Counts the films built, so the check at the end fails if the start lists come out nearly
    // empty.
    int peliculas = 0;
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        std::vector<int> inicios;
        for (int s = 1; s <= kUltimaCasillaPista; ++s) inicios.push_back(s);
        // The player's column squares, from its first column square up to the square before its
        // goal.
        for (int s = PrimeraCasillaColumna(jugador); s < CasillaMeta(jugador); ++s) inicios.push_back(s);
        for (const int inicio : inicios)
            for (int tirada = 1; tirada <= 6; ++tirada)
                for (const int muralla : {0, 12, 17, 29, 34, 46, 51, 63, 68}) {
                    const Recorrido r = Caminar(jugador, inicio, tirada, muralla);
                    ControlPelicula pelicula;
                    ArmarPelicula(pelicula, jugador, inicio, r.puntos, false);
                    const std::vector<Paso> pasos = Pasos(pelicula);
                    ASSERT_FALSE(pasos.empty());
                    ASSERT_LE(pasos.size(), 5u) << "player " << jugador << " from " << inicio << " throw " << tirada;
                    const Paso& ultimo = pasos.back();
                    // The last step's end, drawn on its track, must be the very point drawn for
                    // the landing square.
                    EXPECT_EQ(PuntoEnTramo(ultimo.Trayec, ultimo.PosFin), PuntoCasilla(r.destino))
                        << "player " << jugador << " from " << inicio << " throw " << tirada << " wall " << muralla
                        << " lands on " << r.destino << ", last step " << ultimo;
                    ++peliculas;
                }
    }
    EXPECT_GT(peliculas, 10000);
}

} // namespace
} // namespace tesk
