// The volume dialog at work on the test sound card, through the program's
// own mixer library (linked beside this test, its program folder): opened
// from Options > Volume Control, its sliders dragged with the pointer, the
// card's volumes read back past the library. The card has a master and a
// PCM element and no synthesizer, so the "Midi" slider sets PCM, which
// plays the tunes.

#include "game/ControlVolumen.h"
#include "mixer/LineasMezclador.h"
#include "platform/Scheduler.h"
#include "platform/forms/Script.h"
#include "tests/game/DialogosPrueba.h"
#include "tests/game/JuegoPrueba.h"
#include "tests/media/LecturaAlsa.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tesk::prueba {
namespace {

using forms::Script;

constexpr long kMaxMaster = 64;
constexpr long kMaxPcm = 255;
// What the card holds before anything sets it.
constexpr long kAlEmpezar = 10;

long Master() { return LecturaAlsa().Volumen("Master"); }
long Pcm() { return LecturaAlsa().Volumen("PCM"); }
long DeMaster(int porcentaje) { return mezclador::VolumenDePorcentaje(porcentaje, 0, kMaxMaster); }
long DePcm(int porcentaje) { return mezclador::VolumenDePorcentaje(porcentaje, 0, kMaxPcm); }

class DialogoVolumen : public testing::Test {
protected:
    DialogoVolumen() { j.Mostrar(); }

    // Shows a new dialog modally; `acciones` run while it is up and close it.
    void Abrir(const std::function<void(ControlVolumen&, test::Puntero&)>& acciones) {
        dialogo = std::make_unique<ControlVolumen>(j.Datos(), pausa);
        MostrarModal(*dialogo, [&](test::Puntero& puntero) { acciones(*dialogo, puntero); });
    }

    JuegoPrueba j;
    bool pausa = false;
    std::unique_ptr<ControlVolumen> dialogo;
};

TEST_F(DialogoVolumen, VolumeControlOpensItOverTheSuspendedGameAndOpeningSetsTheLinesToHalf) {
    ASSERT_TRUE(j.Ventana().Menu_Opciones[5].Enabled()) << "the mixer opened on the test card";
    ASSERT_EQ(Master(), kAlEmpezar);
    ASSERT_EQ(Pcm(), kAlEmpezar);
    bool suspendido = false;
    Script::ActInModalForm([&] {
        suspendido = j.Estado().Suspendido && !j.Estado().PausaAutomatica;
        EXPECT_EQ(Master(), DeMaster(50));
        EXPECT_EQ(Pcm(), DePcm(50));
        test::Puntero puntero(VentanaModal());
        Clic(puntero, VentanaModal(), 73 + 37, 235 + 20); // OK
    });
    j.Ventana().Menu_Opciones[5].Click.Raise();
    ASSERT_EQ(Script::Log().size(), 1u);
    EXPECT_EQ(Script::Log()[0].text, "Tesk - Brolan");
    EXPECT_TRUE(suspendido);
    EXPECT_FALSE(j.Estado().Suspendido);
    EXPECT_TRUE(j.Estado().PausaAutomatica);
    EXPECT_EQ(Master(), DeMaster(50)) << "the volumes stay";
    EXPECT_EQ(Pcm(), DePcm(50));
}

TEST_F(DialogoVolumen, OpeningShowsEachKnobAtHalfWithFrameTen) {
    Abrir([&](ControlVolumen& d, test::Puntero& puntero) {
        for (ControlSlide* slider : {d.General.get(), d.Midi.get(), d.Wave.get()}) {
            EXPECT_EQ(slider->Value(), 50);
            EXPECT_EQ(slider->Cuadro(), 10);
            EXPECT_EQ(slider->CoordRanura(), "(23,142)-(23,25)");
            EXPECT_TRUE(slider->Inside(0, 57)) << "the knob's top left at value 50";
        }
        Clic(puntero, d.BotAceptar, 37, 20);
    });
}

TEST_F(DialogoVolumen, DraggingAKnobSetsItsLineInStepsOfFiveUpTo95) {
    using Slider = std::unique_ptr<ControlSlide> ControlVolumen::*;
    using Ranura = forms::PictureBox ControlVolumen::*;
    const struct {
        const char* nombre;
        Slider slider;
        Ranura ranura;
        int y;
        int valor, cuadro;
        long master, pcm;
    } casos[] = {
        {"master to the top", &ControlVolumen::General, &ControlVolumen::RanuraGeneral, 10, 95, 19, DeMaster(95),
         DePcm(50)},
        {"master below the bottom", &ControlVolumen::General, &ControlVolumen::RanuraGeneral, 160, 0, 0, 0, DePcm(50)},
        {"master to y = 100", &ControlVolumen::General, &ControlVolumen::RanuraGeneral, 100, 30, 6, DeMaster(30),
         DePcm(50)},
        {"Midi to the top: PCM", &ControlVolumen::Midi, &ControlVolumen::RanuraMidi, 10, 95, 19, DeMaster(50),
         DePcm(95)},
        {"wave below the bottom: PCM", &ControlVolumen::Wave, &ControlVolumen::RanuraWave, 160, 0, 0, DeMaster(50), 0},
    };
    for (const auto& caso : casos) {
        Abrir([&](ControlVolumen& d, test::Puntero& puntero) {
            Arrastrar(puntero, d.*caso.ranura, {caso.y});
            EXPECT_EQ((d.*caso.slider)->Value(), caso.valor) << caso.nombre;
            EXPECT_EQ((d.*caso.slider)->Cuadro(), caso.cuadro) << caso.nombre;
            EXPECT_EQ(Master(), caso.master) << caso.nombre;
            EXPECT_EQ(Pcm(), caso.pcm) << caso.nombre;
            Clic(puntero, d.BotAceptar, 37, 20);
        });
    }
}

// Moved a pixel at a time, the knob goes through every step once, and the
// card through the volume of every step, nothing between.
TEST_F(DialogoVolumen, ASlowDragGoesThroughEachStepOnce) {
    Abrir([&](ControlVolumen& d, test::Puntero& puntero) {
        std::vector<long> volumenes{Master()};
        std::vector<int> cuadros{d.General->Cuadro()};
        std::vector<int> ys;
        for (int y = 79; y >= 20; --y) ys.push_back(y);
        Arrastrar(puntero, d.RanuraGeneral, ys, [&] {
            if (Master() != volumenes.back()) volumenes.push_back(Master());
            if (d.General->Cuadro() != cuadros.back()) cuadros.push_back(d.General->Cuadro());
        });
        std::vector<long> esperados;
        for (int porcentaje = 50; porcentaje <= 95; porcentaje += 5) esperados.push_back(DeMaster(porcentaje));
        EXPECT_EQ(volumenes, esperados);
        EXPECT_EQ(cuadros, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
        Clic(puntero, d.BotAceptar, 37, 20);
    });
}

// OK unloads the dialog from inside its own Click (the sanitizer build runs
// this too); the close box does what OK does.
TEST_F(DialogoVolumen, TheCloseBoxClosesItAsOkDoes) {
    using Cierre = std::function<void(ControlVolumen&, test::Puntero&)>;
    const struct {
        const char* nombre;
        Cierre cerrar;
    } cierres[] = {
        {"OK", [](ControlVolumen& d, test::Puntero& puntero) { Clic(puntero, d.BotAceptar, 37, 20); }},
        {"the close box", [](ControlVolumen& d, test::Puntero&) { CerrarConCaja(d.hWnd()); }},
    };
    for (const auto& cierre : cierres) {
        pausa = false;
        Abrir([&](ControlVolumen& d, test::Puntero& puntero) {
            Arrastrar(puntero, d.RanuraWave, {10});
            cierre.cerrar(d, puntero);
            EXPECT_FALSE(d.Loaded()) << cierre.nombre;
            for (int i = 0; i < 5; ++i) platform::Scheduler::Get().Advance(69);
        });
        EXPECT_TRUE(pausa) << cierre.nombre;
        EXPECT_FALSE(dialogo->ComAceptar || dialogo->General || dialogo->Midi || dialogo->Wave) << cierre.nombre;
        EXPECT_EQ(Pcm(), DePcm(95)) << cierre.nombre;
        EXPECT_EQ(Master(), DeMaster(50)) << cierre.nombre;
    }
}

} // namespace
} // namespace tesk::prueba
