/*
 * Drives the game from the main timer and the keyboard, working on the window, the shared window
 * and game state, the rules, the animation, the media and the die. Each tick polls in a fixed
 * order: the music, then, unless suspended, the ambient video, the film, the central video, the
 * wait after a throw, the highlighted label and the foreground window. Pausing stops the timer and
 * the die and disables the menus; resuming undoes that, and PausaAutomatica with VentanaActivada
 * decides when losing the foreground pauses the game.
 */
#include "game/BucleJuego.h"

#include "game/DatosPrograma.h"
#include "game/EstadoVentana.h"
#include "game/Form1.h"
#include "game/MediosJuego.h"
#include "game/MotorAnimacion.h"
#include "game/PaginaAyuda.h"
#include "game/rules/ReglasJuego.h"
#include "kit/ControlProyector.h"
#include "platform/Window.h"

namespace tesk {

namespace {

constexpr int kTeclaK = 75;
constexpr int kTeclaEsc = 27;
constexpr int kTeclaP = 80;
constexpr int kTeclaF1 = 112;
constexpr int kTeclaF3 = 114;
constexpr int kTeclaPausa = 19;
constexpr int kMayusControlAlt = 7;
constexpr int kTicksEsperaTirada = 9;

} // namespace

BucleJuego::BucleJuego(Form1& ventana, EstadoVentana& estado, EstadoJuego& juego, const DatosPrograma& programa,
                       ReglasJuego& reglas, MotorAnimacion& animacion, MediosJuego& medios, ControlProyector& dado)
    : ventana_(ventana), estado_(estado), juego_(juego), programa_(programa), reglas_(reglas),
      animacion_(animacion), medios_(medios), dado_(dado) {}

void BucleJuego::Timer_General_Timer() {
    // The first tick only shows the window; in start phase 1 it also arms the automatic pause and
    // moves to phase 2.
    if (estado_.PrimerTick) {
        ventana_.Show();
        if (estado_.FaseInicio == 1) {
            estado_.PausaAutomatica = true;
            estado_.FaseInicio = 2;
        }
        estado_.PrimerTick = false;
        return;
    }
    // Music is polled even while suspended; nothing after the return is.
    if (medios_.MusicaActiva()) medios_.VigilarMusica();
    if (estado_.Suspendido) return;
    if (medios_.VideoPersonajeActivo()) medios_.VigilarAmbiente();
    if (animacion_.PeliculaActiva()) animacion_.AvanzarPelicula();
    if (medios_.VideoCentralActivo()) medios_.VigilarVideoCentral();
    if (estado_.EsperaTirada > 0) EsperarTirada();
    if (estado_.EtiquetaResaltada) ApagarResaltado();
    VigilarPrimerPlano();
}

// The eighth tick after the die settled processes the throw.
void BucleJuego::EsperarTirada() {
    // Counts one per tick once set above 0; the tick that takes it past kTicksEsperaTirada resets
    // it to 0 and processes the throw.
    if (++estado_.EsperaTirada <= kTicksEsperaTirada) return;
    estado_.EsperaTirada = 0;
    animacion_.BorrarSpriteMovil();
    reglas_.ProcesarTirada();
}

void BucleJuego::ApagarResaltado() {
    win::POINT cursor{};
    win::GetCursorPos(&cursor);
    // The highlight stays while the cursor has not moved from the recorded point.
    if (cursor.x == estado_.PosicionCursorEtiquetaX && cursor.y == estado_.PosicionCursorEtiquetaY) return;
    estado_.EtiquetaResaltada = false;
    ventana_.men2->ForeColor(win::RGB(0, 0, 0));
}

void BucleJuego::VigilarPrimerPlano() {
    if (!ventana_.Loaded()) return;
    // The automatic pause needs the window to have been in the foreground once, so losing focus
    // before that does not pause.
    if (win::GetForegroundWindow() == ventana_.hWnd()) {
        estado_.VentanaActivada = true;
    } else if (estado_.PausaAutomatica && estado_.VentanaActivada) {
        PausarJuego();
    }
}

void BucleJuego::PausarJuego() {
    medios_.Pausar();
    ventana_.Timer_General.Enabled(false);
    dado_.Enabled(false);
    // Centres the pause button on the board.
    ventana_.BotPausa.Move((ventana_.Tablero.Width() - ventana_.BotPausa.Width()) / 2,
                           (ventana_.Tablero.Height() - ventana_.BotPausa.Height()) / 2);
    ventana_.BotPausa.Visible(true);
    HabilitarMenus(false);
    estado_.Pausado = true;
}

// Suspending stops the polling after the music and disarms the automatic pause, but leaves the
// timer, die and menus running.
void BucleJuego::SuspenderJuego() {
    medios_.Suspender();
    estado_.Suspendido = true;
    estado_.PausaAutomatica = false;
}

void BucleJuego::ReanudarJuego() {
    ventana_.BotPausa.Visible(false);
    medios_.Reanudar();
    ventana_.Timer_General.Enabled(true);
    dado_.Enabled(true);
    // In throw mode the die is put back in state 2.
    if (juego_.ModoMensaje == kModoTirar) dado_.Estado(2);
    estado_.Suspendido = false;
    estado_.PausaAutomatica = true;
    estado_.Pausado = false;
    HabilitarMenus(true);
}

void BucleJuego::HabilitarMenus(bool habilitar) {
    for (int i = 0; i < Form1::kMenus; ++i) ventana_.Menu[i].Enabled(habilitar);
}

// While paused only the pause keys act, and they change nothing.
void BucleJuego::Form_KeyUp(int& KeyCode, int& Shift) {
    // F1 opens help even while paused.
    if (KeyCode == kTeclaF1) AbrirPaginaAyuda(ventana_.hWnd(), programa_.RutaAplicacion);
    if (!estado_.Pausado) {
        // Shift+Ctrl+Alt+K, Shift value 7, toggles the die buttons.
        if (KeyCode == kTeclaK && Shift == kMayusControlAlt) AlternarBotonesDado();
        if (KeyCode == kTeclaEsc) Escape();
    }
    // P, F3 and Pause always pause, even when already paused; both codes are then cleared for the
    // caller.
    if (KeyCode == kTeclaP || KeyCode == kTeclaF3 || KeyCode == kTeclaPausa) PausarJuego();
    KeyCode = 0;
    Shift = 0;
}

void BucleJuego::AlternarBotonesDado() {
    for (auto& [indice, boton] : ventana_.boton) boton->Visible(!boton->Visible());
}

void BucleJuego::Escape() {
    // Escape acts on one thing only, by priority: a shown message, then a playing central video,
    // then a running film.
    if (juego_.ModoMensaje > 0) {
        reglas_.OcultarMensaje(false);
        reglas_.ProcesarTirada();
    } else if (medios_.VideoCentralActivo()) {
        medios_.CortarVideo();
    } else if (animacion_.PeliculaActiva()) {
        animacion_.SaltarPelicula();
    }
}

} // namespace tesk
