// The animation engine through the window: where the sprite goes tick by
// tick, the die film, skipping a film with Esc, and where a film leaves its
// token.

#include "game/ArmarPelicula.h"
#include "game/TablaTramos.h"
#include "game/geometry/GeometriaTablero.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Script.h"
#include "tests/game/JuegoPrueba.h"

#include <gtest/gtest.h>

#include <vector>

namespace tesk::prueba {
namespace {

class Animacion : public testing::Test {
protected:
    Animacion() {
        j.Mostrar();
        j.PrepararPartida({0, 1, 1, 1, 1});
        j.Juego().TipoJugador = {}; // no turn follows a film
    }

    // Starts the film of `jugador`'s token from `inicio` with the points of
    // a walk of `tirada`, as a move does.
    void Mover(int ficha, int inicio, int tirada) {
        j.PonerFicha(ficha, inicio);
        EstadoJuego& juego = j.Juego();
        juego.JugadorActual = JugadorDeFicha(ficha);
        juego.FichaActual = ficha;
        juego.CantidadMover = 1;
        juego.ValorDado = tirada;
        j.V().Reglas().MoverFicha();
    }

    // Esc, two ticks into the walk of token 0 from square 10 by five.
    void EscEnUnPaseo() {
        Mover(0, 10, 5);
        j.Tick(2);
        int esc = 27;
        int sin = 0;
        j.V().Bucle().Form_KeyUp(esc, sin);
    }

    JuegoPrueba j;
};

TEST_F(Animacion, AWalkDrawsItsFramesAlongItsSegment) {
    Mover(0, 10, 3);
    std::vector<int> cuadros;
    j.Tick();
    EXPECT_EQ(j.V().Animacion().UltimoLugar(), (Vector{271, 112}));
    EXPECT_EQ(j.V().Animacion().TiraActual(), 12);
    cuadros.push_back(j.V().Animacion().UltimoCuadro());
    for (int i = 1; i < 14; ++i) {
        j.Tick();
        cuadros.push_back(j.V().Animacion().UltimoCuadro());
    }
    EXPECT_EQ(cuadros, (std::vector<int>{1, 3, 2, 3, 4, 5, 6, 5, 4, 3, 2, 3, 1, 0}));
    EXPECT_EQ(j.V().Animacion().UltimoLugar(), (Vector{230, 83}));
    EXPECT_TRUE(j.V().Animacion().PeliculaActiva());
    j.Tick();
    EXPECT_FALSE(j.V().Animacion().PeliculaActiva()) << "the tick after the last frame ends the film";
    EXPECT_EQ(j.Juego().Fichas[0].Casilla, 13);
    EXPECT_EQ(j.Juego().Fichas[0].Posicion, (Punto{230, 83})) << "placed where the film left it";
    EXPECT_EQ(j.Juego().Fichas[0].Cuadro, 2);
}

TEST_F(Animacion, TheDieFallsRollsAndSettles) {
    j.Juego().JugadorActual = 1;
    j.Juego().ValorDado = 4;
    j.V().AnimarDado();
    j.Tick();
    EXPECT_EQ(j.V().Animacion().UltimoLugar(), (Vector{279, -80}));
    EXPECT_EQ(j.V().Animacion().TiraActual(), 90);
    j.Tick(17);
    EXPECT_EQ(j.V().Animacion().UltimoLugar(), (Vector{279, 175}));
    EXPECT_EQ(j.V().Animacion().UltimoCuadro(), 17);
    int ticks = 18;
    while (j.V().Animacion().PeliculaActiva()) {
        j.Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 43);
    EXPECT_EQ(j.V().Animacion().UltimoCuadro(), 16) << "a four rests on frame 16";
}

// Esc draws the last frame where the film would have left it: at its end
// point, not one increment short.
TEST_F(Animacion, EscJumpsToTheTrueEndOfTheFilm) {
    EscEnUnPaseo();
    j.Tick();
    const Vector ultimo = j.V().Animacion().UltimoLugar();
    EXPECT_TRUE(j.V().Animacion().PeliculaActiva());
    j.Tick();
    EXPECT_FALSE(j.V().Animacion().PeliculaActiva());
    EXPECT_EQ(j.Juego().Fichas[0].Casilla, 15);
    EXPECT_EQ(j.Juego().Fichas[0].Posicion, (Punto{ultimo.X, ultimo.Y}));
    const Punto pie = PuntoCasilla(15);
    const Punto apoyo = kPuntoApoyo[1][j.Juego().Fichas[0].Cuadro];
    EXPECT_EQ(j.Juego().Fichas[0].Posicion, pie - apoyo) << "standing on its square";
}

// An Esc meant for the film that runs is forgotten when a new game starts
// before the next tick: the demo's first throw shows its die falling from the
// top and rolling for as long as a die does.
TEST_F(Animacion, AnEscPendingWhenADemoStartsSkipsNothingOfItsFirstFilm) {
    EscEnUnPaseo();
    forms::Script::AnswerMessageBox(forms::vbYes); // drop the changed game
    j.EmpezarDemo();
    ASSERT_TRUE(j.Juego().ModoDemo);
    ASSERT_TRUE(j.V().Animacion().PeliculaActiva()) << "the first computer throws";
    const int valor = j.Juego().ValorDado;
    j.Tick();
    EXPECT_EQ(j.V().Animacion().UltimoLugar(), (Vector{279, -80})) << "the die's first frame";
    int ticks = 1;
    while (j.V().Animacion().PeliculaActiva() && ticks < 100) {
        j.Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, TicksDelTramo(ClaseTramo::DadoCae, 0) + 1 + TicksDelTramo(ClaseTramo::DadoRueda, valor) + 1)
        << "the whole fall and roll of a " << valor << ", the tick between them and the one that ends the film";
}

TEST_F(Animacion, ATokenLeavingItsNestStandsOnTheExitSquare) {
    j.Juego().JugadorActual = 2;
    j.Juego().FichaActual = 4;
    j.Juego().ValorDado = 6;
    j.V().Reglas().MoverFicha();
    std::vector<int> cuadros;
    while (j.V().Animacion().PeliculaActiva()) {
        j.Tick();
        cuadros.push_back(j.V().Animacion().UltimoCuadro());
    }
    EXPECT_EQ(j.V().Animacion().TiraActual(), 38);
    EXPECT_EQ(cuadros.size(), 5u + 1 + 8 + 1 + 4 + 1) << "three steps and the tick between each";
    EXPECT_EQ(j.Juego().Fichas[4].Casilla, 22);
    EXPECT_EQ(j.Juego().Fichas[4].Cuadro, 0);
    EXPECT_EQ(j.Juego().Fichas[4].Posicion, (Punto{206 - 26, 181 - 42}));
}

} // namespace
} // namespace tesk::prueba
