// Bad conditions and awkward moments: a settings folder that cannot be
// written, the window closed in the middle of things, and the question
// asked when a player finishes, which the main timer waits out.

#include "kit/Modulo_Basico.h"
#include "platform/EventLoop.h"
#include "platform/Scheduler.h"
#include "platform/Window.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Script.h"
#include "tests/game/JuegoPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tesk::prueba {
namespace {

using forms::Script;

TEST(Ajustes, ASettingsFileThatCannotBeWrittenIsReportedAtTheEnd) {
    JuegoPrueba j;
    j.Mostrar();
    std::filesystem::remove_all(j.CarpetaAjustes());
    std::ofstream(j.CarpetaAjustes()) << "a file where the folder was";
    testing::internal::CaptureStderr();
    j.Ventana().Menu_Archivo[4].Click.Raise();
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(j.Ventana().Loaded());
    EXPECT_NE(error.find("TeskGorte.INI could not be written"), std::string::npos) << error;
}

// Closing the window while something is under way ends the program cleanly.
class Cerrar : public testing::Test {
protected:
    Cerrar() {
        j.Mostrar();
        j.Estado().VentanaActivada = true;
    }

    void CerrarYSeguir() {
        j.Ventana().Unload();
        const Vector lugar = j.V().Animacion().UltimoLugar();
        j.Tick(20);
        EXPECT_FALSE(j.Ventana().Loaded());
        EXPECT_EQ(j.V().Animacion().UltimoLugar(), lugar) << "the main timer stopped with the window";
    }

    JuegoPrueba j;
};

TEST_F(Cerrar, DuringAFilm) {
    j.EmpezarDemo();
    j.Tick(10);
    ASSERT_TRUE(j.V().Animacion().PeliculaActiva());
    CerrarYSeguir();
}

TEST_F(Cerrar, DuringAClip) {
    j.PrepararPartida({0, 1, 0, 1, 0});
    j.EmpezarCaptura();
    ASSERT_TRUE(j.TickHasta([&] { return j.V().Medios().VideoCentralActivo(); }, 200));
    CerrarYSeguir();
}

TEST_F(Cerrar, DuringTheAmbientClip) {
    j.Juego().JugadorActual = 3;
    j.V().Medios().ReproducirVideoPersonaje();
    bool cerrada = false;
    j.Medios().AlEsperar([&] {
        j.Ventana().Unload();
        cerrada = true;
    });
    ASSERT_TRUE(j.TickHasta([&] { return cerrada; }, 200));
    j.Tick(20);
    EXPECT_FALSE(j.Ventana().Loaded());
}

TEST_F(Cerrar, WhileAQuestionIsUp) {
    j.Juego().PartidaModificada = true;
    Script::AnswerMessageBox(forms::vbYes, [&] { j.Ventana().Unload(); });
    j.EmpezarDemo();
    EXPECT_FALSE(j.Juego().ModoDemo) << "a closed window starts no demo";
    j.Tick(20);
    EXPECT_FALSE(j.Ventana().Loaded());
}

// Three computers, not in the demo: the tiger's last token is one step from
// its goal and the die is forced to a 1.
class JugadorTerminado : public testing::Test {
protected:
    JugadorTerminado() {
        j.Mostrar();
        j.Estado().VentanaActivada = true;
        j.PrepararPartida({0, 1, 1, 1, 0});
        for (int t = 1; t <= 3; ++t) j.PonerFicha(t, CasillaMeta(1));
        j.PonerFicha(0, CasillaMeta(1) - 1);
        j.ForzarDado(1);
        j.V().Reglas().PasarTurno();
    }

    // Plays until the question is asked and answered with `respuesta`; the
    // clock runs on for two seconds while it is up.
    void Responder(int respuesta) {
        Script::AnswerMessageBox(respuesta, [&] {
            lugarAntes = j.V().Animacion().UltimoLugar();
            platform::Scheduler::Get().Advance(2000);
            lugarDurante = j.V().Animacion().UltimoLugar();
        });
        ASSERT_TRUE(j.TickHasta([] { return !Script::Log().empty(); }, 1000));
        ASSERT_EQ(Script::Log().size(), 1u);
        EXPECT_EQ(Script::Log()[0].text, "Do you wish to finish the game for next place");
        EXPECT_EQ(Script::Log()[0].title, "TESK - BROLAN");
        EXPECT_EQ(Script::Log()[0].buttons, forms::vbYesNo);
    }

    JuegoPrueba j;
    Vector lugarAntes;
    Vector lugarDurante;
};

// The question is asked from inside a tick of the main timer: its ticks that
// fall due meanwhile are dropped, so nothing moves and the auto-pause does
// not fire behind the question.
TEST_F(JugadorTerminado, YesPlaysOnForTheNextPlace) {
    Responder(forms::vbYes);
    EXPECT_EQ(lugarAntes, lugarDurante);
    EXPECT_FALSE(j.Estado().Pausado);
    EXPECT_EQ(j.Juego().TipoJugador[1], kTipoNoJuega) << "the tiger left the rotation";
    EXPECT_EQ(j.Juego().JugadorActual, 2);
    EXPECT_FALSE(j.Ventana().JuegoFinalizado[0].Visible());
    EXPECT_TRUE(j.V().Animacion().PeliculaActiva()) << "the pig throws";
    EXPECT_EQ(std::ranges::count(j.Medios().Ordenes(OrdenMedio::Abrir, "Video"), 3, &OrdenMedio::numero), 1)
        << "the tiger's big clip for its fourth token";
}

TEST_F(JugadorTerminado, NoEndsTheGame) {
    Responder(forms::vbNo);
    EXPECT_FALSE(j.Estado().Pausado);
    EXPECT_TRUE(j.Ventana().JuegoFinalizado[0].Visible());
    EXPECT_TRUE(j.Ventana().JuegoFinalizado[1].Visible());
    EXPECT_EQ(j.Ventana().JuegoFinalizado[1].Left(), j.Ventana().JuegoFinalizado[0].Left() + 3);
    EXPECT_EQ(j.Ventana().JuegoFinalizado[1].Top(), j.Ventana().JuegoFinalizado[0].Top() + 3);
    EXPECT_EQ(j.Ventana().JuegoFinalizado[0].Caption(), " Game Over");
    EXPECT_FALSE(j.Juego().PartidaModificada) << "a new game asks nothing";
    j.Tick(50);
    EXPECT_FALSE(j.V().Animacion().PeliculaActiva()) << "no turn follows";
}

} // namespace
} // namespace tesk::prueba
