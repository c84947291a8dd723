// The music and video cues: tune changes at bar marks, the character video
// and the ambient clips, the event clips of a move in their places, and what
// a reset or Esc does to them.

#include "game/geometry/LugaresTablero.h"
#include "platform/Gdi.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "platform/Window.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Script.h"
#include "tests/game/JuegoPrueba.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tesk::prueba {
namespace {

// Far more ticks than a move, or one of its clips, takes.
constexpr int kTicksMovimiento = 200;

// Each test starts with the window shown, which starts tune 1 on the fake sequencer. Tune
// positions are worked out from the log and the virtual clock.
class Musica : public testing::Test {
protected:
    Musica() { j.Mostrar(); }

    // Ticks until the playing tune stands at `ms` or past it.
    void HastaPosicion(std::int64_t ms) {
        // Recomputes the position from the last play's clock time and start position, as the fake
        // device does. Each tick moves 65 ms, so the loop stops up to 64 ms past `ms`.
        const std::int64_t inicio = j.Medios().Ordenes(OrdenMedio::Reproducir, "Midi").back().tiempo;
        const std::int64_t desde = j.Medios().Ordenes(OrdenMedio::Reproducir, "Midi").back().posicion;
        while (platform::Scheduler::Get().Now() - inicio + desde < ms) j.Tick();
    }

    void PasarTurnoA(int jugador) {
        // Changes the turn directly, without the rules, then asks for a change to the tune of
        // `jugador`.
        j.Juego().JugadorActual = jugador;
        j.V().SolicitarCambioTema(jugador);
    }

    // The tune that was left, and where it stood then.
    std::optional<OrdenMedio> CambioDeTema(int ticks) {
        // A tune change shows as a new close of a Midi device. Its log entry carries the old
        // tune's number and the position it stood at.
        const std::size_t antes = j.Medios().Ordenes(OrdenMedio::Cerrar, "Midi").size();
        for (int i = 0; i < ticks; ++i) {
            j.Tick();
            const auto cierres = j.Medios().Ordenes(OrdenMedio::Cerrar, "Midi");
            if (cierres.size() > antes) return cierres.back();
        }
        return std::nullopt;
    }

    JuegoPrueba j;
};

TEST_F(Musica, ChangesAtTheNextBarMark) {
    // Asked at 10000 ms, the change waits for the bar mark at 11033 and is noticed on the first
    // tick past it, hence a window of one tick.
    HastaPosicion(10000);
    PasarTurnoA(2);
    const auto cambio = CambioDeTema(100);
    ASSERT_TRUE(cambio);
    EXPECT_EQ(cambio->numero, 1);
    EXPECT_GT(cambio->posicion, 11033u);
    EXPECT_LE(cambio->posicion, 11033u + kTick);
    const OrdenMedio nuevo = j.Medios().Ordenes(OrdenMedio::Reproducir, "Midi").back();
    EXPECT_EQ(nuevo.numero, 2);
    EXPECT_EQ(nuevo.posicion, 0u) << "from its beginning";
}

TEST_F(Musica, AChangeAskedAsTheTuneEndsHappensAtOnce) {
    // 55100 - 65 + 1 = 55036, so the next tick reaches 55100, where tune 1 ends. The fake caps the
    // position at the length, so the close logs exactly 55100.
    HastaPosicion(55100 - kTick + 1);
    PasarTurnoA(3);
    const auto cambio = CambioDeTema(1);
    ASSERT_TRUE(cambio);
    EXPECT_EQ(cambio->posicion, 55100u);
}

// Past the last bar mark the change waits for the tune's end.
TEST_F(Musica, AChangeAskedPastTheLastBarMarkWaitsForTheEnd) {
    // Tune 2 is started first, so the late request is judged against tune 2's marks.
    PasarTurnoA(2);
    ASSERT_TRUE(CambioDeTema(200));
    // Past 62000 no mark is left before tune 2 ends, so the close comes at its capped end, 65100.
    HastaPosicion(62000);
    PasarTurnoA(3);
    const auto cambio = CambioDeTema(100);
    ASSERT_TRUE(cambio);
    EXPECT_EQ(cambio->numero, 2);
    EXPECT_EQ(cambio->posicion, 65100u);
}

TEST_F(Musica, ATuneThatEndsStartsAgainAtItsSecondMark) {
    HastaPosicion(55100);
    // The tick after reaching the end replays tune 1 from 3666 ms, not from 0.
    j.Tick();
    const OrdenMedio otraVez = j.Medios().Ordenes(OrdenMedio::Reproducir, "Midi").back();
    EXPECT_EQ(otraVez.numero, 1);
    EXPECT_EQ(otraVez.posicion, 3666u);
}

TEST_F(Musica, TheSameTuneOrNoMusicAsksForNoChange) {
    PasarTurnoA(1);
    // 300 ticks, about 19.5 s, cross several bar marks without closing tune 1.
    EXPECT_FALSE(CambioDeTema(300)) << "tune 1 plays already";
    // Option 0 switches the music off. The turn moves to the lizard while it is off, and switching
    // it back on opens tune 4.
    j.Ventana().Menu_Opciones[0].Click.Raise();
    PasarTurnoA(4);
    j.Ventana().Menu_Opciones[0].Click.Raise();
    EXPECT_EQ(j.Medios().Ordenes(OrdenMedio::Abrir, "Midi").back().numero, 4) << "music on again starts the player's tune";
}

TEST(VideoPersonaje, LoopsAndPlaysADifferentAmbientClipOnEveryFourthEnd) {
    JuegoPrueba j;
    j.Mostrar();
    j.Juego().JugadorActual = 2;
    // Team 2's character clip is number 21, placed at (29, 14) on the board.
    j.V().Medios().ReproducirVideoPersonaje();
    ASSERT_TRUE(j.V().Medios().VideoPersonajeActivo());
    const auto abierto = j.Medios().Ordenes(OrdenMedio::Reproducir, "Video").back();
    EXPECT_EQ(abierto.numero, 21);
    EXPECT_EQ(abierto.destino.x, 29);
    EXPECT_EQ(abierto.destino.y, 14);
    // 16000 / 65 = 246 ticks plus 40 spare, about 18.6 s of virtual time, for the eight ends of
    // the character clip that the assertion below counts.
    j.Tick(static_cast<int>(8 * 2000 / kTick) + 40);
    std::vector<int> ambientes;
    for (const OrdenMedio& o : j.Medios().Ordenes(OrdenMedio::Abrir, "Video"))
        if (o.numero >= 24) ambientes.push_back(o.numero);
    ASSERT_EQ(ambientes.size(), 2u) << "ends 4 and 8";
    EXPECT_NE(ambientes[0], ambientes[1]);
    // Ambient clip n uses place n − 23 of kLugarVideoAmbiente. The check 5 px inside that place
    // reads the composited window, so a leftover overlay in that clip's colour would show.
    const int a = ambientes[1] - 23;
    const Punto lugar = kLugarVideoAmbiente[a];
    EXPECT_NE(PixelMostrado(j.Ventana().Tablero, lugar.X + 5, lugar.Y + 5), ColorRef(MediosFalsos::ColorDeVideo(a + 23)))
        << "the ambient clip leaves no picture behind";
    // Each loop of the character clip logs another play.
    EXPECT_GE(j.Medios().Ordenes(OrdenMedio::Reproducir, "Video").size(), 10u) << "the character video loops";
}

// A person's prompt shown with the animations off has no character video;
// turning them on starts it at once, not at the next prompt.
TEST(VideoPersonaje, StartsAtOnceWhenAnimationsAreTurnedOnAtAPrompt) {
    JuegoPrueba j;
    j.Mostrar();
    // Option 2 toggles the animations; this click switches them off before the game is set up.
    j.Ventana().Menu_Opciones[2].Click.Raise();
    // The tiger is a person and the pig the computer. Passing the turn on from the lizard gives it
    // to the tiger, which is asked to throw.
    j.PrepararPartida({0, -1, 1, 0, 0});
    j.Juego().JugadorActual = 4;
    j.V().Reglas().PasarTurno();
    ASSERT_TRUE(j.Juego().MensajeVisible) << "the tiger is asked to throw";
    // No clip starts at a prompt while the animations are off.
    EXPECT_TRUE(j.Medios().Ordenes(OrdenMedio::Reproducir, "Video").empty());
    j.Ventana().Menu_Opciones[2].Click.Raise();
    EXPECT_TRUE(j.V().Medios().VideoPersonajeActivo());
    const auto reproducidos = j.Medios().Ordenes(OrdenMedio::Reproducir, "Video");
    ASSERT_EQ(reproducidos.size(), 1u);
    EXPECT_EQ(reproducidos[0].numero, 20) << "the tiger's";
}

class VideosDeMovimiento : public testing::Test {
protected:
    VideosDeMovimiento() {
        j.Mostrar();
        // Tiger and flamingo are played by the computer and the other seats are empty, so the turn
        // after a capture stays with the tiger.
        j.PrepararPartida({0, 1, 0, 1, 0});
    }

    // The tiger captures a flamingo token; false when its big clip did not start.
    bool Capturar() {
        j.EmpezarCaptura();
        // True once the capture's big clip starts within 200 ticks.
        return j.TickHasta([&] { return j.V().Medios().VideoCentralActivo(); }, kTicksMovimiento);
    }

    JuegoPrueba j;
};

TEST_F(VideosDeMovimiento, ACaptureShowsTheCaptorBigThenTheCapturedSmall) {
    ASSERT_TRUE(Capturar());
    auto reproducidos = j.Medios().Ordenes(OrdenMedio::Reproducir, "Video");
    ASSERT_EQ(reproducidos.size(), 1u);
    EXPECT_EQ(reproducidos[0].numero, 4);
    EXPECT_EQ(reproducidos[0].destino.x, 219);
    EXPECT_EQ(reproducidos[0].destino.y, 140);
    // While the captor's clip 4 plays big at (219, 140), a pixel in the board's middle shows the
    // clip frame taken from bitmap 18.
    EXPECT_EQ(win::GetPixel(j.Ventana().Tablero.hDC(), 192, 115), PixelDeBitmap(18, 2, 2)) << "the clip frame";
    // The captured flamingo's clip 10 plays small at (0, 330) after the big one, and by then board
    // bitmap 41 is back in the middle.
    ASSERT_TRUE(j.TickHasta([&] { return j.Medios().Ordenes(OrdenMedio::Reproducir, "Video").size() >= 2; },
                            kTicksMovimiento));
    reproducidos = j.Medios().Ordenes(OrdenMedio::Reproducir, "Video");
    EXPECT_EQ(reproducidos[1].numero, 10);
    EXPECT_EQ(reproducidos[1].destino.x, 0);
    EXPECT_EQ(reproducidos[1].destino.y, 330);
    EXPECT_EQ(win::GetPixel(j.Ventana().Tablero.hDC(), 192, 115), PixelDeBitmap(41, 192, 115))
        << "the middle of the board is back";
    ASSERT_TRUE(j.TickHasta([&] { return !j.V().Medios().VideoCentralActivo(); }, kTicksMovimiento));
    EXPECT_TRUE(j.V().Animacion().PeliculaActiva()) << "the turn passed: the captor throws again";
    EXPECT_EQ(j.Juego().JugadorActual, 1);
}

TEST_F(VideosDeMovimiento, EscCutsTheClipsAndPassesTheTurn) {
    ASSERT_TRUE(Capturar());
    // 27 is the Esc key code, passed with no modifier flags.
    int esc = 27;
    int sin = 0;
    j.V().Bucle().Form_KeyUp(esc, sin);
    EXPECT_FALSE(j.V().Medios().VideoCentralActivo());
    EXPECT_EQ(win::GetPixel(j.Ventana().Tablero.hDC(), 192, 115), PixelDeBitmap(41, 192, 115));
    EXPECT_TRUE(j.V().Animacion().PeliculaActiva()) << "the next throw started";
    // 100 ticks later, no queued clip has played.
    j.Tick(100);
    EXPECT_EQ(j.Medios().Ordenes(OrdenMedio::Reproducir, "Video").size(), 1u) << "the rest of the queue is dropped";
}

TEST_F(VideosDeMovimiento, WithAnimationsOffTheTurnPassesAsTheFilmEnds) {
    // With the animations off, the capture runs without clips.
    j.Ventana().Menu_Opciones[2].Click.Raise();
    j.EmpezarCaptura();
    bool movimiento = false;
    for (int i = 0; i < 200; ++i) {
        j.Tick();
        if (j.PeliculaDeMovimiento()) movimiento = true;
        // Stops at the first tick, after the move's film has been seen, where the film's Trayec
        // reaches 29; the assertion below requires exactly 29.
        if (movimiento && j.V().Animacion().Pelicula().Trayec() >= 29) break;
    }
    EXPECT_TRUE(movimiento);
    EXPECT_EQ(j.V().Animacion().Pelicula().Trayec(), 29) << "the next die falls in the tick the move ended";
    EXPECT_TRUE(j.Medios().Ordenes(OrdenMedio::Abrir, "Video").empty());
}

// A new game during a big clip restores the middle before the board is
// cleared, so the old middle is never pasted into the new game.
TEST_F(VideosDeMovimiento, ANewGameDuringABigClipLeavesNoOldBoardBehind) {
    // Token 1 on square 74 gives the old board a drawing near (370, 170), which a pasted-back
    // middle would bring into the new game.
    j.PonerFicha(1, 74);
    ASSERT_TRUE(Capturar());
    ASSERT_EQ(j.Medios().Ordenes(OrdenMedio::Reproducir, "Video").back().numero, 4);
    j.ForzarDado(6);
    // Yes to the message box asking to drop the changed game.
    forms::Script::AnswerMessageBox(forms::vbYes);
    j.EmpezarDemo();
    j.Tick(300);
    ASSERT_GT(j.Juego().Fichas[0].Casilla, 0) << "the new game's first token has left its nest";
    const win::HDC tablero = j.Ventana().Tablero.hDC();
    const Punto sobreLaVieja = {370, 170};
    bool igual = true;
    // The nine pixels across (370, 170) must match the bare board bitmap.
    for (int dx = -4; dx <= 4; ++dx)
        igual = igual && win::GetPixel(tablero, sobreLaVieja.X + dx, sobreLaVieja.Y) ==
                             PixelDeBitmap(41, sobreLaVieja.X + dx, sobreLaVieja.Y);
    EXPECT_EQ(j.Juego().Casillas[74].Cantidad, 0);
    EXPECT_TRUE(igual) << "the old token on 74 came back";
}

} // namespace
} // namespace tesk::prueba
