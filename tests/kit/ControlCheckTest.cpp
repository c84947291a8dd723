/*
 * Drives ControlCheck through the test dialog fixture. The table test feeds pointer moves, button
 * presses, polls and enable changes, then compares the events and the face row seen after each
 * step. Other tests write Estado directly, let the Change handler rewrite the state or unload the
 * whole dialog, and check how the face height comes from a strip of rows. They also check that a
 * repaint comes from the face's persistent image.
 */
#include "DialogoPrueba.h"

#include "platform/forms/Script.h"

#include <gtest/gtest.h>

namespace tesk::test {
namespace {

using ControlCheckTest = PruebaControl;

// Rows: 0 unchecked, 1 unchecked under the pointer, 2 checked, 3 checked
// under the pointer; with a disabled row every state row is one further.
TEST_F(ControlCheckTest, FramesAndEventsFollowThePointerAndTheButton) {
    // Each case holds a name, whether the disabled row is on, the steps, and one expected "events
    // =row" string per step; a bare "=n" means no event. In the click case the first click checks
    // the box, so hovering later shows row 3. The second press previews row 0, and its release
    // raises Change(0) and lands on row 1.
    Comprobar<ControlCheck>({
        {"hover, then the poll finds the pointer gone",
         false,
         {Mover(5, 5), Mover(6, 5), kFuera, kTic, kTic},
         {"MouseIn MouseMove =1", "MouseMove =1", "=1", "MouseOut =0", "=0"}},
        {"a click inside toggles, raising Change before MouseUp",
         false,
         {Mover(5, 5), kPresionar, kSoltar, kFuera, kTic, Mover(5, 5), kPresionar, kSoltar},
         {"MouseIn MouseMove =1", "MouseDown =2", "Change(1) MouseUp =3", "=3", "MouseOut =2", "MouseIn MouseMove =3",
          "MouseDown =0", "Change(0) MouseUp =1"}},
        {"held, the face previews the toggle inside and the state outside",
         false,
         {Mover(5, 5), kPresionar, kFuera, Mover(5, 5), kFuera, kSoltar},
         {"MouseIn MouseMove =1", "MouseDown =2", "MouseOut MouseMove =0", "MouseIn MouseMove =2",
          "MouseOut MouseMove =0", "MouseUp =0"}},
        {"the far edges, one pixel past the frame, count as inside",
         false,
         {Mover(5, 5), kPresionar, Mover(40, 20), kSoltar, kTic, Mover(41, 20), kTic},
         {"MouseIn MouseMove =1", "MouseDown =2", "MouseMove =2", "Change(1) MouseUp =3", "=3", "=3", "MouseOut =2"}},
        {"a poll that ended during a press leaves the hover frame after the release",
         false,
         {Mover(5, 5), kPresionar, kFuera, kTic, Mover(5, 5), kSoltar, kFuera, kTic},
         {"MouseIn MouseMove =1", "MouseDown =2", "MouseOut MouseMove =0", "=0", "MouseIn MouseMove =2",
          "Change(1) MouseUp =3", "=3", "=3"}},
        {"writing Estado drops a press; the release then raises nothing",
         false,
         {Mover(5, 5), kPresionar, Estado(1), kSoltar},
         {"MouseIn MouseMove =1", "MouseDown =2", "=2", "=2"}},
        {"disabling drops the press and stops the poll",
         false,
         {Mover(5, 5), kPresionar, kInhabilitar, kSoltar, kFuera, kTic},
         {"MouseIn MouseMove =1", "MouseDown =2", "=0", "=0", "=0", "=0"}},
        {"disabled without a disabled row: row 0, and only MouseMove",
         false,
         {kInhabilitar, Mover(5, 5), kPresionar, kSoltar, Estado(1)},
         {"=0", "MouseMove =0", "=0", "=0", "=0"}},
        {"with a disabled row: that row while disabled, the state rows shifted by one",
         true,
         {kInhabilitar, Mover(5, 5), kHabilitar, Mover(6, 5), kPresionar, kSoltar},
         {"=0", "MouseMove =0", "=1", "MouseIn MouseMove =2", "MouseDown =3", "Change(1) MouseUp =4"}},
    });
}

TEST_F(ControlCheckTest, EstadoChecksOnlyForOneAndRaisesNoChange) {
    Dialogo<ControlCheck> dialogo;
    const struct {
        std::int16_t escrito;
        std::int16_t leido;
        // Only 1 checks the box: 2 and -1 read back 0, on row 0. Row 2 is the checked face without
        // the pointer. Writing 1 twice in a row shows a repeated value is taken as well.
        int fila;
    } casos[] = {{1, 1, 2}, {1, 1, 2}, {2, 0, 0}, {1, 1, 2}, {-1, 0, 0}, {0, 0, 0}};
    for (const auto& caso : casos) {
        dialogo.control->Estado(caso.escrito);
        EXPECT_EQ(dialogo.control->Estado(), caso.leido) << caso.escrito;
        EXPECT_EQ(dialogo.Fila(), caso.fila) << caso.escrito;
    }
    // None of these writes raised Change or any other event, even when the state flipped.
    EXPECT_TRUE(dialogo.eventos.empty());
}

TEST_F(ControlCheckTest, AfterChangeTheFaceShowsTheHoverFrameOfTheStateTheHandlerLeft) {
    Dialogo<ControlCheck> dialogo;
    // The handler unchecks the box inside Change, so the release lands on row 1 (unchecked,
    // hovered), not on row 3 as a plain click would.
    dialogo.control->Change.Connect([&](std::int16_t) { dialogo.control->Estado(0); });
    EXPECT_EQ(Recorrer(dialogo, {Mover(5, 5), kPresionar, kSoltar}),
              (Vistos{"MouseIn MouseMove =1", "MouseDown =2", "Change(1) MouseUp =1"}));
    EXPECT_EQ(dialogo.control->Estado(), 0);
}

TEST_F(ControlCheckTest, TheFaceTakesOneFrameAndKeepsItInItsPersistentImage) {
    struct Caso {
        int ancho, alto;
        bool filaInhabilitada;
        int altoCara;
    };
    // Heights divided in single precision and rounded halves to even.
    const Caso casos[] = {{90, 392, false, 98}, {64, 295, true, 59}, {64, 295, false, 74}, {10, 10, false, 2},
                          {10, 14, false, 4}};
    // Traced cases: 392 over 4 rows gives 98. With a disabled row, 295 is split into 5 rows,
    // giving 59. 295/4 = 73.75 becomes 74, 10/4 = 2.5 becomes 2, and 14/4 = 3.5 becomes 4.
    for (const Caso& caso : casos) {
        Dialogo<ControlCheck> dialogo;
        dialogo.Imagen.Picture(TiraDeFilas(caso.ancho, caso.alto, 1));
        dialogo.control->CargarImagen(dialogo.Imagen);
        dialogo.control->CuadroInhabilitado(caso.filaInhabilitada);
        // The width is the whole strip width; only the height is divided into rows.
        EXPECT_EQ(dialogo.Cara.Width(), caso.ancho) << caso.alto;
        EXPECT_EQ(dialogo.Cara.Height(), caso.altoCara) << caso.alto;
        EXPECT_EQ(dialogo.control->CuadroInhabilitado(), caso.filaInhabilitada);
    }

    Dialogo<ControlCheck> dialogo;
    dialogo.control->Estado(1);
    const win::HDC pantalla = win::GetDC(dialogo.Cara.hWnd());
    // Painting black straight onto the window leaves the persistent image alone, so the window and
    // the image now disagree and Fila reads -1.
    win::BitBlt(pantalla, 0, 0, kAncho, kAlto, win::HDC(), 0, 0, win::BLACKNESS);
    win::ReleaseDC(dialogo.Cara.hWnd(), pantalla);
    EXPECT_EQ(dialogo.Fila(), -1);
    dialogo.Cara.Refresh();
    EXPECT_EQ(dialogo.Fila(), 2) << "a repaint shows the frame drawn last";
}

// The New Game dialog's team box: its Change handler may close the dialog,
// which releases every control of it.
TEST_F(ControlCheckTest, TheOwnerMayUnloadAndReleaseItFromChange) {
    // With the script running, Show(Modal) blocks while the callback given to ActInModalForm runs
    // the steps from inside the modal loop.
    forms::Script::Start();
    Dialogo<ControlCheck> dialogo;
    dialogo.control->Change.Connect([&](std::int16_t) { dialogo.Unload(); });
    Vistos vistos;
    forms::Script::ActInModalForm([&] { vistos = Recorrer(dialogo, {Mover(5, 5), kPresionar, kSoltar, kTic}); });
    dialogo.Show(forms::Modal);
    forms::Script::Stop();
    // The four steps yield three entries: the tick after the unload adds none, and MouseUp is
    // never raised after Change unloaded the dialog.
    EXPECT_EQ(vistos, (Vistos{"MouseIn MouseMove =1", "MouseDown =2", "Change(1) =unloaded"}))
        << "nothing raised after the release";
    // Unloading the dialog released its control, leaving the owning pointer empty.
    EXPECT_FALSE(dialogo.control);
}

} // namespace
} // namespace tesk::test
