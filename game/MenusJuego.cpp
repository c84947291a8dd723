/*
 * Dispatches the main window's File, Options and Help items by index to game actions. Modal
 * dialogs and the About program run between SuspenderJuego and ReanudarJuego of the main loop.
 * Starting a game sets the demo flag, has the rules prepare a new game and then passes the first
 * turn. The music, sound and animation items keep their menu tick in step with the media state
 * they switch.
 */
#include "game/MenusJuego.h"

#include "game/BucleJuego.h"
#include "game/Confirmar.h"
#include "game/ControlVolumen.h"
#include "game/DatosPrograma.h"
#include "game/EstadoVentana.h"
#include "game/Form1.h"
#include "game/MediosJuego.h"
#include "game/Nuevo.h"
#include "game/PaginaAyuda.h"
#include "game/PartidaGuardada.h"
#include "game/TextosJuego.h"
#include "game/rules/ReglasJuego.h"
#include "kit/media/Sonido_WAVE.h"
#include "platform/Shell.h"
#include "platform/forms/MsgBox.h"

namespace tesk {

namespace {

constexpr int kTextoDemo = 63;

} // namespace

MenusJuego::MenusJuego(Form1& ventana, EstadoJuego& juego, EstadoVentana& estado, const DatosPrograma& programa,
                       ReglasJuego& reglas, MediosJuego& medios, BucleJuego& bucle, PartidaGuardada& partidas)
    : ventana_(ventana), juego_(juego), estado_(estado), programa_(programa), reglas_(reglas), medios_(medios),
      bucle_(bucle), partidas_(partidas) {}

void MenusJuego::Menu_Archivo_Click(int Index) {
    switch (Index) {
    case Form1::kItemNuevo: Nuevo(); break;
    case Form1::kItemAbrir: partidas_.AbrirPartida(); break;
    case Form1::kItemGuardar: partidas_.GuardarPartida(); break;
    case Form1::kItemSalir: ventana_.Unload(); break;
    default: break;
    }
}

void MenusJuego::Menu_Opciones_Click(int Index) {
    switch (Index) {
    case Form1::kItemMusica: Musica(); break;
    case Form1::kItemSonidos: Sonidos(); break;
    case Form1::kItemAnimaciones: Animaciones(); break;
    case Form1::kItemVolumen: ControlVolumen(); break;
    case Form1::kItemDemo: Demo(); break;
    default: break;
    }
}

void MenusJuego::Menu_Ayuda_Click(int Index) {
    if (Index == Form1::kItemAyuda) AbrirPaginaAyuda(ventana_.hWnd(), programa_.RutaAplicacion);
    if (Index == Form1::kItemAcercaDe) AcercaDe();
}

void MenusJuego::Nuevo() {
    // With unsaved changes the player must confirm leaving the game; a refusal leaves everything
    // as it was.
    if (juego_.PartidaModificada && !Confirmar(ventana_, kTextoAbandonar, forms::vbQuestion)) return;
    bucle_.SuspenderJuego();
    tesk::Nuevo dialogo(programa_.IdiomaActual, juego_.TipoJugador, estado_.PausaAutomatica);
    dialogo.Show(forms::Modal);
    bucle_.ReanudarJuego();
    // The loop resumes whatever the answer; the dialog wrote the chosen player types straight into
    // TipoJugador, and a game starts only when it was accepted.
    if (dialogo.NuevoAceptado()) EmpezarPartida(false);
}

void MenusJuego::EmpezarPartida(bool demo) {
    juego_.ModoDemo = demo;
    // The new game is prepared before the first turn is passed.
    reglas_.NuevaPartida();
    reglas_.PasarTurno();
}

void MenusJuego::Musica() {
    forms::MenuItem& item = ventana_.Menu_Opciones[Form1::kItemMusica];
    if (item.Checked()) {
        medios_.ApagarMusica();
        item.Checked(false);
    } else {
        item.Checked(true);
        medios_.IniciarMusica();
    }
}

void MenusJuego::Sonidos() {
    // The tick takes the old silence state before the flip, so a check mark means sounds are on.
    ventana_.Menu_Opciones[Form1::kItemSonidos].Checked(Silencio());
    FijarSilencio(!Silencio());
}

void MenusJuego::Animaciones() {
    // Same pattern: a check mark means the animations play.
    ventana_.Menu_Opciones[Form1::kItemAnimaciones].Checked(medios_.VideosApagados());
    medios_.VideosApagados(!medios_.VideosApagados());
    // Switching animations back on while a prompt is up restarts the character video it would have
    // had.
    if (!medios_.VideosApagados() && juego_.MensajeVisible) medios_.ReproducirVideoPersonaje();
    // Pending event clips are dropped in either direction.
    juego_.CantidadVideos = 0;
    juego_.SiguienteVideo = 0;
}

void MenusJuego::ControlVolumen() {
    bucle_.SuspenderJuego();
    tesk::ControlVolumen dialogo(programa_, estado_.PausaAutomatica);
    dialogo.Show(forms::Modal);
    bucle_.ReanudarJuego();
}

void MenusJuego::Demo() {
    if (juego_.PartidaModificada && !Confirmar(ventana_, kTextoDemo, 0)) return;
    // A demo seats the computer at every place.
    for (int p = 1; p <= kJugadores; ++p) juego_.TipoJugador[p] = kTipoComputadora;
    EmpezarPartida(true);
}

void MenusJuego::AcercaDe() {
    bucle_.SuspenderJuego();
    const std::string programa = programa_.RutaAplicacion + "About.exe";
    // ShellExecute returns without waiting for the program, so the loop resumes at once.
    win::ShellExecute(ventana_.hWnd(), "open", programa.c_str(), nullptr, nullptr, win::SW_HIDE);
    bucle_.ReanudarJuego();
}

} // namespace tesk
