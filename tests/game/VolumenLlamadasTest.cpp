// The calls the start and the volume dialog make into the mixer library,
// recorded by a library of the tests in this test's program folder
// (ZRLibGrabadora.cpp): it serves the speakers and wave-out lines and finds
// no volume control on the synthesizer line, leaving a stray value where
// the id would go.

#include "game/ControlVolumen.h"
#include "platform/Paths.h"
#include "platform/forms/Script.h"
#include "tests/game/DialogosPrueba.h"
#include "tests/game/JuegoPrueba.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <utility>
#include <vector>

namespace tesk::prueba {
namespace {

using Llamadas = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The ids the recording library gives: line (the component type) x 16,
// plus 1 for the volume control, 2 for the mute.
constexpr std::int32_t kIdAltavoces = 4 * 16 + 1;
constexpr std::int32_t kIdWave = 0x1008 * 16 + 1;

// The fader calls since the last time, id and percentage, or with
// "TomarLlamadasSwitch" the switch calls, id and state, from the library
// the program loaded.
Llamadas TomarLlamadas(const char* cuales = "TomarLlamadasFader") {
    const std::string ruta = platform::ProgramFolder() + "/libZRLib.so";
    void* biblioteca = dlopen(ruta.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(biblioteca, nullptr) << "the program has not loaded " << ruta;
    if (!biblioteca) return {};
    auto* tomar = reinterpret_cast<std::int32_t (*)(std::int32_t*, std::int32_t)>(
        dlsym(biblioteca, cuales));
    std::vector<std::int32_t> pares(2 * 200);
    const std::int32_t cuantas = tomar(pares.data(), 200);
    dlclose(biblioteca);
    Llamadas llamadas;
    for (std::int32_t i = 0; i < cuantas && i < 200; ++i) llamadas.emplace_back(pares[2 * i], pares[2 * i + 1]);
    return llamadas;
}

class LlamadasVolumen : public testing::Test {
protected:
    LlamadasVolumen() {
        silenciosDelArranque = TomarLlamadas("TomarLlamadasSwitch");
        j.Mostrar();
        TomarLlamadas();
    }

    JuegoPrueba j;
    Llamadas silenciosDelArranque;
    bool pausa = false;
};

TEST_F(LlamadasVolumen, TheStartUnmutesTheSpeakersTheWaveOutAndTheSynthesizerInThatOrder) {
    EXPECT_EQ(silenciosDelArranque, (Llamadas{{4 * 16 + 2, 0}, {0x1008 * 16 + 2, 0}, {0x1004 * 16 + 2, 0}}));
}

TEST_F(LlamadasVolumen, OpeningSendsHalfToTheLinesFoundAndNothingForTheOneWithout) {
    EXPECT_EQ(j.Datos().IdVolumenGeneral, kIdAltavoces);
    EXPECT_EQ(j.Datos().IdVolumenWave, kIdWave);
    EXPECT_EQ(j.Datos().IdVolumenMidi, 0) << "not found: none, not the stray value";
    forms::Script::ActInModalForm([] { CerrarConCaja(VentanaModal()); });
    j.Ventana().Menu_Opciones[5].Click.Raise();
    EXPECT_EQ(TomarLlamadas(), (Llamadas{{kIdAltavoces, 50}, {kIdWave, 50}}));
}

TEST_F(LlamadasVolumen, ASlowDragSendsOneCallPerStep) {
    ControlVolumen dialogo(j.Datos(), pausa);
    Llamadas llamadas;
    MostrarModal(dialogo, [&](test::Puntero& puntero) {
        TomarLlamadas();
        std::vector<int> ys;
        for (int y = 79; y >= 10; --y) ys.push_back(y);
        Arrastrar(puntero, dialogo.RanuraGeneral, ys);
        Arrastrar(puntero, dialogo.RanuraWave, {81, 82, 83, 84, 85, 160});
        llamadas = TomarLlamadas();
        CerrarConCaja(dialogo.hWnd());
    });
    Llamadas esperadas;
    for (int porcentaje = 55; porcentaje <= 95; porcentaje += 5) esperadas.emplace_back(kIdAltavoces, porcentaje);
    esperadas.insert(esperadas.end(), {{kIdWave, 45}, {kIdWave, 0}});
    EXPECT_EQ(llamadas, esperadas);
}

TEST_F(LlamadasVolumen, TheSliderOfALineWithoutAControlMovesAndSendsNothing) {
    ControlVolumen dialogo(j.Datos(), pausa);
    MostrarModal(dialogo, [&](test::Puntero& puntero) {
        TomarLlamadas();
        Arrastrar(puntero, dialogo.RanuraMidi, {10});
        EXPECT_EQ(dialogo.Midi->Value(), 95);
        EXPECT_EQ(dialogo.Midi->Cuadro(), 19);
        EXPECT_EQ(TomarLlamadas(), Llamadas{});
        CerrarConCaja(dialogo.hWnd());
    });
}

} // namespace
} // namespace tesk::prueba
