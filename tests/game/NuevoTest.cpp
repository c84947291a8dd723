// The New Game dialog at work, offscreen on the virtual clock, clicked with
// the pointer on its real controls: what it shows when it opens, its sounds,
// the seats OK writes, Cancel and the close box; and File > New through the
// game's window, up to the first turns of the game it starts.

#include "game/Nuevo.h"
#include "platform/Scheduler.h"
#include "platform/forms/Script.h"
#include "tests/game/CaminoSeleccion.h"
#include "tests/game/DialogosPrueba.h"
#include "tests/game/JuegoPrueba.h"
#include "tests/game/Persona.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tesk::prueba {
namespace {

using forms::Script;
using Sonidos = std::vector<int>;
using Tipos = std::array<int, kJugadores + 1>;

// Sound ids the dialog requests, as SonidosPedidos reports them: the first when the pointer enters
// an enabled control, the second when one is clicked.
constexpr int kHover = 3;
constexpr int kClick = 4;

// One period of the controls' leave polls.
void Sondeo() {
    // 69 ms of virtual clock is one poll period. Processing the pending events lets the timers
    // that are due run before the test looks.
    platform::Scheduler::Get().Advance(69);
    platform::ProcessPendingEvents();
}

ControlCheck& Equipo(Nuevo& d, int t) {
    // Maps team 1 to 4 to its check. The dialog holds its checks by pointer, so the member address
    // is dereferenced twice; t outside 1 to 4 indexes past the array.
    return **std::array{&d.ChkTigre, &d.ChkCochino, &d.ChkFlamingo, &d.ChkLagarto}[t - 1];
}

ControlCheck& Computadora(Nuevo& d, int t) {
    return **std::array{&d.ChkComputadora1, &d.ChkComputadora2, &d.ChkComputadora3, &d.ChkComputadora4}[t - 1];
}

// Team box t is box t, computer box t is box t + 4.
forms::PictureBox& Cara(Nuevo& d, int casilla) {
    // Boxes are numbered from 1. The PictureBox members are held directly, so one dereference is
    // enough.
    return *std::array{&d.BotPersonaje1,   &d.BotPersonaje2,   &d.BotPersonaje3,   &d.BotPersonaje4,
                       &d.BotComputadora1, &d.BotComputadora2, &d.BotComputadora3, &d.BotComputadora4}[casilla - 1];
}

forms::PictureBox& Tira(Nuevo& d, int casilla) {
    // The bitmap strip behind box `casilla`, paired with Cara for FilaMostrada.
    return *std::array{&d.ImgPersonaje1,   &d.ImgPersonaje2,   &d.ImgPersonaje3,   &d.ImgPersonaje4,
                       &d.ImgComputadora1, &d.ImgComputadora2, &d.ImgComputadora3, &d.ImgComputadora4}[casilla - 1];
}

VistaSeleccion Ver(Nuevo& d) {
    // Snapshot of the checks, the enabled computer boxes, OK and the selection's order, indexed by
    // team from 1, for Caminar's rule checks.
    VistaSeleccion v;
    for (int t = 1; t <= kJugadores; ++t) {
        v.equipo[t] = Equipo(d, t).Estado();
        v.computadora[t] = Computadora(d, t).Estado();
        v.habilitada[t] = Computadora(d, t).Enabled();
    }
    v.aceptar = d.ComAceptar->Enabled();
    v.elegidos = d.Seleccion().EquiposElegidos();
    v.anterior = d.Seleccion().EquipoAnterior();
    v.ultimo = d.Seleccion().UltimoEquipo();
    return v;
}

// The program started, and New Game dialogs shown over it one at a time.
class DialogoNuevo : public testing::Test {
protected:
    DialogoNuevo() { j.Mostrar(); }

    using Acciones = std::function<void(Nuevo&, test::Puntero&)>;

    // Shows a new dialog modally; `acciones` run while it is up, with the
    // pointer on it, and close it.
    void Abrir(const Acciones& acciones) {
        // A fresh dialog for each opening, given `tipos` and `pausa`, which the tests read after
        // it closes to see what it wrote. The previous dialog is destroyed only here, so its state
        // stays readable between openings.
        dialogo = std::make_unique<Nuevo>(j.Datos().IdiomaActual, tipos, pausa);
        // `acciones` run inside the modal display and must end by closing the dialog.
        MostrarModal(*dialogo, [&](test::Puntero& puntero) { acciones(*dialogo, puntero); });
    }

    void ClicEn(test::Puntero& puntero, forms::PictureBox& cara) {
        // Clicks the middle of the box.
        Clic(puntero, cara, cara.Width() / 2, cara.Height() / 2);
    }
    void Clics(Nuevo& d, test::Puntero& puntero, const std::string& clics) {
        // Clicks the parsed boxes in the string's order.
        for (const int casilla : CasillasDe(clics)) ClicEn(puntero, Cara(d, casilla));
    }

    JuegoPrueba j;
    SonidosPedidos sonidos;
    // 7 is no seat value, so any entry that OK leaves alone keeps its 7.
    Tipos tipos{0, 7, 7, 7, 7};
    // Starts false so that arming it on close can be seen.
    bool pausa = false;
    std::unique_ptr<Nuevo> dialogo;
};

TEST_F(DialogoNuevo, OpensCentredWithNothingCheckedAndOnlyTheTeamsAndCancelEnabled) {
    Abrir([&](Nuevo& d, test::Puntero& puntero) {
        EXPECT_EQ(d.Caption(), "New Game");
        win::RECT marco;
        win::GetWindowRect(d.hWnd(), &marco);
        // Centred means the window's two edges sum to the screen size, within 4 px of rounding.
        EXPECT_NEAR(marco.left + marco.right, win::GetSystemMetrics(win::SM_CXSCREEN), 4) << "centred";
        EXPECT_NEAR(marco.top + marco.bottom, win::GetSystemMetrics(win::SM_CYSCREEN), 4) << "centred";
        EXPECT_EQ(d.Label1.Caption(), " Who is going to Play?");
        // Centred in the 450-wide dialog, with the shadow label 3 px to its right.
        EXPECT_FLOAT_EQ(d.Label1.Left(), (450 - d.Label1.Width()) / 2);
        EXPECT_FLOAT_EQ(d.Label2.Left(), d.Label1.Left() + 3) << "the shadow";
        for (int t = 1; t <= kJugadores; ++t) {
            EXPECT_EQ(Equipo(d, t).Estado(), 0) << t;
            EXPECT_EQ(Computadora(d, t).Estado(), 0) << t;
            EXPECT_FALSE(Computadora(d, t).Enabled()) << t;
            // Row 0 of the strip is shown both for an unchecked team and for its disabled computer
            // box.
            EXPECT_EQ(FilaMostrada(Cara(d, t), Tira(d, t)), 0) << "unchecked: " << t;
            EXPECT_EQ(FilaMostrada(Cara(d, t + 4), Tira(d, t + 4)), 0) << "the disabled computer: " << t;
        }
        EXPECT_EQ(d.BotPersonaje4.Width(), 93);
        EXPECT_EQ(d.BotPersonaje4.Height(), 98);
        EXPECT_EQ(d.BotComputadora2.Width(), 65);
        EXPECT_EQ(d.BotComputadora2.Height(), 59);
        EXPECT_FALSE(d.ComAceptar->Enabled());
        EXPECT_EQ(d.BotAceptar.Height(), 31) << "four rows of bitmap 514";
        EXPECT_EQ(FilaMostrada(d.BotAceptar, d.ImgAceptar), 0) << "OK disabled";
        EXPECT_TRUE(d.ComCancelar->Enabled());
        EXPECT_EQ(d.BotCancelar.Height(), 31) << "three rows of bitmap 515";
        EXPECT_EQ(FilaMostrada(d.BotCancelar, d.ImgCancelar), 0);
        // Opening does not arm the auto-pause; only closing does.
        EXPECT_FALSE(pausa) << "armed again only when it closes";
        ClicEn(puntero, d.BotCancelar);
    });
    // Only one entry is logged, with the text "New Game".
    ASSERT_EQ(Script::Log().size(), 1u);
    EXPECT_EQ(Script::Log()[0].text, "New Game");
}

TEST_F(DialogoNuevo, EnteringAnEnabledControlPlaysTheHoverSoundAndTogglesTheClickSound) {
    Abrir([&](Nuevo& d, test::Puntero& puntero) {
        // The pointer moves to the middle of a box, and a poll period passes.
        auto sobre = [&](forms::PictureBox& cara) {
            // Moves onto the box's middle and lets one poll pass.
            return [&] {
                puntero.Mover(cara, cara.Width() / 2, cara.Height() / 2);
                Sondeo();
            };
        };
        auto clic = [&](forms::PictureBox& cara) { return [&] { ClicEn(puntero, cara); }; };
        // Each step with the sounds it must request, read right after it runs. A hover sound plays
        // only on entering an enabled control, and again only after a poll has seen the pointer
        // leave. A click adds the click sound.
        const struct {
            const char* nombre;
            std::function<void()> paso;
            Sonidos esperado;
        } pasos[] = {
            {"onto the disabled computer box", sobre(d.BotComputadora1), {}},
            {"onto the disabled OK", sobre(d.BotAceptar), {}},
            {"onto the tiger", sobre(d.BotPersonaje1), {kHover}},
            {"further over the tiger", [&] { puntero.Mover(d.BotPersonaje1, 5, 5); }, {}},
            {"still over the tiger after a poll", Sondeo, {}},
            {"onto the backdrop",
             [&] {
                 puntero.Mover(d.Picture1, 10, 10);
                 Sondeo();
             },
             {}},
            {"onto the tiger again", sobre(d.BotPersonaje1), {kHover}},
            {"onto Cancel", sobre(d.BotCancelar), {kHover}},
            {"a click on the tiger", clic(d.BotPersonaje1), {kHover, kClick}},
            {"onto its computer box, now enabled", sobre(d.BotComputadora1), {kHover}},
            {"a click on it", clic(d.BotComputadora1), {kClick}},
            {"onto OK, still disabled", sobre(d.BotAceptar), {}},
            {"onto the pig", sobre(d.BotPersonaje2), {kHover}},
        };
        // Drains the sounds requested before the steps.
        sonidos.Tomar();
        for (const auto& paso : pasos) {
            paso.paso();
            EXPECT_EQ(sonidos.Tomar(), paso.esperado) << paso.nombre;
        }
        // Picking a team checks its computer box, so the one click on it leaves it at 0: a person.
        EXPECT_EQ(Computadora(d, 1).Estado(), 0) << "the click made the tiger a person";
        ClicEn(puntero, d.BotCancelar);
        EXPECT_EQ(sonidos.Tomar(), (Sonidos{kHover, kClick})) << "Cancel";
    });
}

TEST_F(DialogoNuevo, OkWritesTheSeatsOfTheCheckedTeams) {
    const struct {
        const char* clics;
        Tipos tipos;
    } casos[] = {
        {"1 2", {0, 1, 1, 0, 0}},
        {"1 2 c2", {0, 1, -1, 0, 0}},
        {"1 2 3 c3", {0, 0, 1, -1, 0}},
        {"4 c4 c4 3 c3", {0, 0, 0, -1, 1}},
    };
    for (const auto& caso : casos) {
        // Reset before each case, so each opening writes over 7s and an unarmed pause.
        tipos = {0, 7, 7, 7, 7};
        pausa = false;
        Abrir([&](Nuevo& d, test::Puntero& puntero) {
            Clics(d, puntero, caso.clics);
            sonidos.Tomar();
            ClicEn(puntero, d.BotAceptar);
            EXPECT_EQ(sonidos.Tomar(), (Sonidos{kHover, kClick})) << caso.clics;
        });
        // OK writes 1 for a computer team, -1 for a person and 0 for the rest. "4 c4 c4 3 c3"
        // toggles the lizard's computer box off and on again, leaving it 1, and makes the flamingo
        // a person.
        EXPECT_EQ(tipos, caso.tipos) << caso.clics;
        EXPECT_TRUE(dialogo->NuevoAceptado()) << caso.clics;
        EXPECT_TRUE(pausa) << "the unload arms the auto-pause: " << caso.clics;
        // Each check and command pointer is null once the dialog unloads.
        EXPECT_FALSE(dialogo->ChkTigre || dialogo->ChkComputadora4 || dialogo->ComAceptar || dialogo->ComCancelar)
            << "released with the unload: " << caso.clics;
    }
}

TEST_F(DialogoNuevo, OkDisabledWithOneTeamDoesNothing) {
    Abrir([&](Nuevo& d, test::Puntero& puntero) {
        // Checking tiger and pig, then unchecking the pig, leaves one team and OK disabled.
        Clics(d, puntero, "1 2 2");
        ClicEn(puntero, d.BotAceptar);
        // The click on the disabled OK neither closes the dialog nor changes its row.
        EXPECT_TRUE(d.Loaded());
        EXPECT_EQ(FilaMostrada(d.BotAceptar, d.ImgAceptar), 0);
        ClicEn(puntero, d.BotCancelar);
    });
    EXPECT_FALSE(dialogo->NuevoAceptado());
    EXPECT_EQ(tipos, (Tipos{0, 7, 7, 7, 7}));
}

// The real boxes after a third check: the tiger, checked first, is dropped
// without a sound of its own, and the faces show it.
TEST_F(DialogoNuevo, AThirdCheckDropsTheTeamCheckedFirstOnTheBoxes) {
    Abrir([&](Nuevo& d, test::Puntero& puntero) {
        Clics(d, puntero, "1 2");
        sonidos.Tomar();
        // A third team drops the team checked first.
        ClicEn(puntero, d.BotPersonaje3);
        EXPECT_EQ(sonidos.Tomar(), (Sonidos{kHover, kClick}));
        Sondeo();
        EXPECT_EQ(Equipo(d, 1).Estado(), 0);
        EXPECT_EQ(FilaMostrada(d.BotPersonaje1, d.ImgPersonaje1), 0) << "unchecked";
        EXPECT_FALSE(Computadora(d, 1).Enabled());
        EXPECT_EQ(Computadora(d, 1).Estado(), 0);
        EXPECT_EQ(FilaMostrada(d.BotComputadora1, d.ImgComputadora1), 0) << "disabled";
        EXPECT_EQ(FilaMostrada(d.BotPersonaje2, d.ImgPersonaje2), 2) << "checked";
        EXPECT_EQ(FilaMostrada(d.BotPersonaje3, d.ImgPersonaje3), 3) << "checked, under the pointer";
        EXPECT_EQ(FilaMostrada(d.BotComputadora3, d.ImgComputadora3), 3) << "chosen";
        EXPECT_EQ(FilaMostrada(d.BotAceptar, d.ImgAceptar), 1) << "OK enabled";
        // The pig is now the older of the two, so the next third check drops it.
        EXPECT_EQ(d.Seleccion().EquipoAnterior(), 2);
        EXPECT_EQ(d.Seleccion().UltimoEquipo(), 3);
        ClicEn(puntero, d.BotPersonaje4);
        EXPECT_EQ(Equipo(d, 2).Estado(), 0) << "then the lizard drops the pig";
        ClicEn(puntero, d.BotCancelar);
    });
}

TEST_F(DialogoNuevo, RandomWalksOfClicksKeepEveryRuleOnTheRealBoxes) {
    // Two seeds of 200 clicks each; a fatal failure stops the loop before the second seed.
    for (const unsigned semilla : {11u, 12u}) {
        Abrir([&](Nuevo& d, test::Puntero& puntero) {
            Caminar(
                semilla, 200, [&](int casilla) { ClicEn(puntero, Cara(d, casilla)); }, [&] { return Ver(d); });
            ClicEn(puntero, d.BotCancelar);
        });
        if (HasFatalFailure()) return;
    }
}

// Cancel and the close box write nothing, also after an opening that ended
// with OK; each opening starts with nothing checked.
TEST_F(DialogoNuevo, CancelAndTheCloseBoxChangeNothing) {
    // A first opening ends with OK, so the closings below have written seats to keep.
    Abrir([&](Nuevo& d, test::Puntero& puntero) {
        Clics(d, puntero, "1 2");
        ClicEn(puntero, d.BotAceptar);
    });
    ASSERT_EQ(tipos, (Tipos{0, 1, 1, 0, 0}));
    using Cierre = std::function<void(Nuevo&, test::Puntero&)>;
    const struct {
        const char* nombre;
        Cierre cerrar;
        Sonidos sonidos;
    } cierres[] = {
        {"Cancel", [&](Nuevo& d, test::Puntero& puntero) { ClicEn(puntero, d.BotCancelar); }, {kHover, kClick}},
        {"the close box", [](Nuevo& d, test::Puntero&) { CerrarConCaja(d.hWnd()); }, {}},
    };
    for (const auto& cierre : cierres) {
        pausa = false;
        Abrir([&](Nuevo& d, test::Puntero& puntero) {
            // Each opening starts unchecked, even after an OK.
            EXPECT_EQ(Ver(d).equipo, (std::array<std::int16_t, kJugadores + 1>{})) << "afresh: " << cierre.nombre;
            Clics(d, puntero, "3 c3 4");
            sonidos.Tomar();
            cierre.cerrar(d, puntero);
            EXPECT_EQ(sonidos.Tomar(), cierre.sonidos) << cierre.nombre;
        });
        EXPECT_FALSE(dialogo->Loaded()) << cierre.nombre;
        EXPECT_FALSE(dialogo->NuevoAceptado()) << cierre.nombre;
        EXPECT_EQ(tipos, (Tipos{0, 1, 1, 0, 0})) << cierre.nombre;
        // Either way of closing arms the auto-pause.
        EXPECT_TRUE(pausa) << cierre.nombre;
    }
}

// OK and Cancel unload the dialog, and release themselves, from inside their
// own Click, whose notification goes on after the handler (the sanitizer
// build runs this too). Nothing of the dialog hears the pointer or its
// polls afterwards.
TEST_F(DialogoNuevo, OkAndCancelCloseTheDialogFromTheirOwnClick) {
    for (const bool ok : {true, false}) {
        Abrir([&](Nuevo& d, test::Puntero& puntero) {
            Clics(d, puntero, "2 4");
            forms::PictureBox& boton = ok ? d.BotAceptar : d.BotCancelar;
            ClicEn(puntero, boton);
            EXPECT_FALSE(d.Loaded());
            sonidos.Tomar();
            // Moves the pointer off the dialog and runs five polls; a leave poll reaching the
            // released controls would request sounds.
            win::SetCursorPos(0, 0);
            for (int i = 0; i < 5; ++i) Sondeo();
            EXPECT_EQ(sonidos.Tomar(), Sonidos{}) << ok;
        });
        EXPECT_EQ(dialogo->NuevoAceptado(), ok);
    }
}

TEST(ArchivoNuevo, FileNewSeatsAPersonAndTheComputerAndTheGameStarts) {
    JuegoPrueba j;
    j.Mostrar();
    bool suspendido = false;
    Script::ActInModalForm([&] {
        // Read while the dialog is up: the game is suspended, but not by the auto-pause.
        suspendido = j.Estado().Suspendido && !j.Estado().PausaAutomatica;
        test::Puntero puntero(VentanaModal());
        Clic(puntero, VentanaModal(), 47 + 45, 82 + 49);   // the tiger
        Clic(puntero, VentanaModal(), 139 + 43, 81 + 49);  // the pig
        // With the pig checked, its computer box starts checked, so this click makes the pig a
        // person.
        Clic(puntero, VentanaModal(), 148 + 32, 179 + 29); // the pig's computer box: a person
        Clic(puntero, VentanaModal(), 80 + 48, 248 + 15);  // OK
    });
    j.Ventana().Menu_Archivo[0].Click.Raise();
    EXPECT_TRUE(suspendido) << "the game waits while the dialog is up";
    EXPECT_FALSE(j.Estado().Suspendido);
    // Closing the dialog lifts the suspension and arms the auto-pause.
    EXPECT_TRUE(j.Estado().PausaAutomatica);
    EXPECT_EQ(j.Juego().TipoJugador, (Tipos{0, 1, -1, 0, 0}));
    EXPECT_FALSE(j.Juego().ModoDemo);

    // The tiger plays by itself, the pig is asked, until each has had a turn
    // and the pig is asked again.
    Persona persona(j, 5);
    std::set<int> turnos;
    int preguntas = 0;
    // Runs up to 20000 ticks, until both teams have had a turn and the pig has been asked twice.
    for (int tick = 0; tick < 20000 && (turnos.size() < 2 || preguntas < 2); ++tick) {
        turnos.insert(j.Juego().JugadorActual);
        if (j.Juego().MensajeVisible) {
            // A prompt during the tiger's turn would mean the computer team was asked.
            ASSERT_EQ(j.Juego().JugadorActual, 2) << "only the person is asked";
            persona.Responder(true);
            ++preguntas;
        }
        j.Tick();
    }
    EXPECT_EQ(turnos, (std::set<int>{1, 2}));
    EXPECT_GE(preguntas, 2);
}

TEST(ArchivoNuevo, FileNewCancelledLeavesTheDemoPlaying) {
    JuegoPrueba j;
    j.Mostrar();
    j.EmpezarDemo();
    j.Tick(20);
    // Marked unchanged before File > New; only the dialog's clicks are scripted.
    j.Juego().PartidaModificada = false;
    // The token squares are kept to show that Cancel started no new game.
    const auto fichas = j.Juego().Fichas;
    Script::ActInModalForm([] {
        test::Puntero puntero(VentanaModal());
        Clic(puntero, VentanaModal(), 47 + 45, 82 + 49);
        Clic(puntero, VentanaModal(), 261 + 47, 248 + 15); // Cancel
    });
    j.Ventana().Menu_Archivo[0].Click.Raise();
    EXPECT_TRUE(j.Juego().ModoDemo);
    // The demo's seats, all played by the computer, are untouched.
    EXPECT_EQ(j.Juego().TipoJugador, (Tipos{0, 1, 1, 1, 1}));
    for (int t = 0; t < kFichas; ++t) EXPECT_EQ(j.Juego().Fichas[t].Casilla, fichas[t].Casilla) << "no new game";
    EXPECT_FALSE(j.Estado().Suspendido);
}

} // namespace
} // namespace tesk::prueba
