#include "DialogoPrueba.h"

#include "platform/EventLoop.h"
#include "platform/forms/Script.h"

#include <gtest/gtest.h>

#include <functional>

namespace tesk::test {
namespace {

using ControlCommandTest = PruebaControl;

// Rows: 0 normal, 1 under the pointer, 2 pressed; with a disabled row every
// state row is one further.
TEST_F(ControlCommandTest, FramesAndEventsFollowThePointerAndTheButton) {
    Comprobar<ControlCommand>({
        {"hover, then the poll finds the pointer gone and switches itself off",
         false,
         {Mover(5, 5), Mover(6, 5), kFuera, kTic, kTic},
         {"MouseIn MouseMove =1", "MouseMove =1", "=1", "MouseOut =0", "=0"}},
        {"a click inside raises Click before MouseUp and polls again",
         false,
         {Mover(5, 5), kPresionar, kSoltar, kFuera, kTic},
         {"MouseIn MouseMove =1", "MouseDown =2", "Click MouseUp =1", "=1", "MouseOut =0"}},
        {"held and dragged off, the face shows the hover frame; released there, no Click",
         false,
         {Mover(5, 5), kPresionar, kFuera, Mover(5, 5), kFuera, kSoltar},
         {"MouseIn MouseMove =1", "MouseDown =2", "MouseOut MouseMove =1", "MouseIn MouseMove =2",
          "MouseOut MouseMove =1", "MouseUp =0"}},
        {"a tick during a press ends the poll",
         false,
         {Mover(5, 5), kPresionar, kTic, kFuera, kTic, Mover(5, 5), kSoltar},
         {"MouseIn MouseMove =1", "MouseDown =2", "=2", "MouseOut MouseMove =1", "=1", "MouseIn MouseMove =2",
          "Click MouseUp =1"}},
        {"the far edges, one pixel past the frame, count as inside",
         false,
         {Mover(5, 5), kPresionar, Mover(40, 20), kSoltar, kTic, Mover(41, 20), kTic},
         {"MouseIn MouseMove =1", "MouseDown =2", "MouseMove =2", "Click MouseUp =1", "=1", "=1", "MouseOut =0"}},
        {"disabled while hovered, it keeps its poll",
         false,
         {Mover(5, 5), kInhabilitar, Mover(6, 5), kFuera, kTic},
         {"MouseIn MouseMove =1", "=0", "MouseMove =0", "=0", "MouseOut =0"}},
        {"disabled while pressed, it forgets the press",
         false,
         {Mover(5, 5), kPresionar, kInhabilitar, kHabilitar, kSoltar, Mover(6, 5)},
         {"MouseIn MouseMove =1", "MouseDown =2", "=0", "=0", "=0", "MouseIn MouseMove =1"}},
        {"disabled without a disabled row: row 0, and only MouseMove",
         false,
         {kInhabilitar, Mover(5, 5), kPresionar, kSoltar},
         {"=0", "MouseMove =0", "=0", "=0"}},
        {"with a disabled row: that row while disabled, the state rows shifted by one",
         true,
         {kInhabilitar, Mover(5, 5), kPresionar, kSoltar, kHabilitar, Mover(6, 5), kPresionar, kSoltar},
         {"=0", "MouseMove =0", "=0", "=0", "=1", "MouseIn MouseMove =2", "MouseDown =3", "Click MouseUp =2"}},
    });
}

TEST_F(ControlCommandTest, TheDisabledRowOptionSizesTheFaceHeightOnly) {
    struct Caso {
        int ancho, alto;
        bool filaInhabilitada;
        int altoCara;
    };
    const Caso casos[] = {{97, 124, false, 41}, {97, 124, true, 31}, {95, 93, false, 31}, {75, 123, false, 41}};
    for (const Caso& caso : casos) {
        Dialogo<ControlCommand> dialogo;
        dialogo.Imagen.Picture(TiraDeFilas(caso.ancho, caso.alto, 1));
        dialogo.control->CargarImagen(dialogo.Imagen);
        dialogo.Imagen.Picture(TiraDeFilas(caso.ancho + 7, caso.alto, 1));
        dialogo.control->CuadroInhabilitado(caso.filaInhabilitada);
        EXPECT_EQ(dialogo.Cara.Width(), caso.ancho) << "the width stays from CargarImagen";
        EXPECT_EQ(dialogo.Cara.Height(), caso.altoCara) << caso.alto;
        EXPECT_EQ(dialogo.control->CuadroInhabilitado(), caso.filaInhabilitada);
    }
}

// OK and Cancel of the New Game dialog close it from Click, and the dialog
// releases its controls as it unloads; any other event may do the same.
// Each case closes the modal dialog from one event: the events before it
// reach the owner, none after it.
TEST_F(ControlCommandTest, TheOwnerMayUnloadAndReleaseItFromAnyOfItsEvents) {
    const std::vector<Paso> pasos = {Mover(5, 5), kPresionar, kSoltar, kFuera, kTic};
    const struct {
        const char* evento;
        Vistos esperado;
    } casos[] = {
        {"MouseIn", {"MouseIn =unloaded"}},
        {"MouseMove", {"MouseIn MouseMove =unloaded"}},
        {"MouseDown", {"MouseIn MouseMove =1", "MouseDown =unloaded"}},
        {"Click", {"MouseIn MouseMove =1", "MouseDown =2", "Click =unloaded"}},
        {"MouseUp", {"MouseIn MouseMove =1", "MouseDown =2", "Click MouseUp =unloaded"}},
        {"MouseOut", {"MouseIn MouseMove =1", "MouseDown =2", "Click MouseUp =1", "=1", "MouseOut =unloaded"}},
    };
    forms::Script::Start();
    for (const auto& caso : casos) {
        auto dialogo = std::make_unique<Dialogo<ControlCommand>>();
        const std::string evento = caso.evento;
        auto cerrar = [&dialogo, evento](auto...) {
            if (dialogo->eventos.back() == evento) dialogo->Unload();
        };
        ControlCommand& boton = *dialogo->control;
        boton.MouseIn.Connect(cerrar);
        boton.MouseMove.Connect(cerrar);
        boton.MouseDown.Connect(cerrar);
        boton.Click.Connect(cerrar);
        boton.MouseUp.Connect(cerrar);
        boton.MouseOut.Connect(cerrar);
        Vistos vistos;
        forms::Script::ActInModalForm([&] { vistos = Recorrer(*dialogo, pasos); });
        dialogo->Show(forms::Modal);
        EXPECT_EQ(vistos, caso.esperado) << caso.evento;
        EXPECT_FALSE(dialogo->control) << caso.evento;
        dialogo.reset();
        platform::ProcessPendingEvents();
    }
    forms::Script::Stop();
}

// A sound played to its end holds the program in a wait in which input is
// held back; a click made meanwhile comes in when the wait is over, after
// whatever the waiting handler did next. Here a timer's handler waits, then
// changes the button; the click made during the wait (or the release of a
// press made before it) reaches the button only afterwards.
TEST_F(ControlCommandTest, AClickHeldDuringAWaitDoesNotReachAButtonHiddenOrDisabledSince) {
    using Cambio = std::function<void(Dialogo<ControlCommand>&)>;
    // A release that still reaches the face counts as one outside it.
    const struct {
        const char* nombre;
        Cambio cambio;
        bool presionadoAntes;
        Vistos esperado;
    } casos[] = {
        {"the dialog hidden", [](auto& d) { d.Hide(); }, false, {}},
        {"the dialog hidden, pressed before the wait", [](auto& d) { d.Hide(); }, true, {"MouseUp"}},
        {"the button disabled", [](auto& d) { d.control->Enabled(false); }, false, {}},
        {"the button disabled, pressed before the wait", [](auto& d) { d.control->Enabled(false); }, true, {}},
        {"the face hidden", [](auto& d) { d.Cara.Visible(false); }, false, {}},
        {"the face hidden, pressed before the wait", [](auto& d) { d.Cara.Visible(false); }, true, {}},
        {"the face disabled", [](auto& d) { d.Cara.Enabled(false); }, false, {}},
        {"the face disabled, pressed before the wait", [](auto& d) { d.Cara.Enabled(false); }, true, {}},
    };
    for (const auto& caso : casos) {
        Dialogo<ControlCommand> dialogo;
        forms::Timer reloj(dialogo, 50, true);
        reloj.Tick.Connect([&] {
            reloj.Enabled(false);
            int vueltas = 0;
            platform::RunNestedLoop([&] { return ++vueltas > 3; }, {.timers = false, .input = false});
            caso.cambio(dialogo);
        });
        Puntero puntero(dialogo);
        puntero.Mover(dialogo.Cara, 5, 5);
        if (caso.presionadoAntes) puntero.Presionar();
        dialogo.eventos.clear();
        platform::Scheduler::Get().Advance(50);
        if (!caso.presionadoAntes) puntero.Presionar();
        puntero.Soltar();
        EXPECT_EQ(dialogo.eventos, caso.esperado) << caso.nombre;
    }
}

} // namespace
} // namespace tesk::test
