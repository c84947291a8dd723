/*
 * Wires every window event to the part that handles it: timer, keys and pause go to the main loop,
 * menus to the menu handler, board mouse to the token selector, bubble and small-die clicks to the
 * prompt handler, and buttons to the rules. Form_Load sets up texts, mixer, board position and, on
 * the first start phase, the board parts and music, then starts the general timer. Form_Unload
 * saves the language and releases media, mixer and font. The VistaJuego calls the rules make are
 * passed on to the board view, animation, media and prompt parts.
 */
#include "game/VentanaJuego.h"

#include "game/Ajustes.h"
#include "game/ArmarPelicula.h"
#include "game/Confirmar.h"
#include "game/Conversiones.h"
#include "game/FinJuego.h"
#include "game/TextosJuego.h"
#include "game/geometry/GeometriaTablero.h"
#include "kit/Manejo_Fuentes.h"
#include "kit/media/Sonido_WAVE.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "platform/forms/App.h"
#include "platform/media/BibliotecaZRLib.h"

namespace tesk {

namespace {

// The bare board picture, loaded at set-up and loaded again by LimpiarVista so that nothing drawn
// over the board stays.
constexpr int kBitmapTablero = 41;

// Mixer component and control types of the three lines the game unmutes.
constexpr std::int32_t kAltavoces = 4;
constexpr std::int32_t kSalidaWave = 0x1008;
constexpr std::int32_t kSintetizador = 0x1004;
constexpr std::int32_t kControlVolumen = 0x50030001;
constexpr std::int32_t kControlSilencio = 0x20010002;

} // namespace

// Members are built in their declaration order in the header, not in this list's order. Each part
// here is handed only members declared above it, and reglas_ gets *this as its view while the
// window is still being built.
VentanaJuego::VentanaJuego(DatosPrograma& programa, Azar& azar)
    : programa_(programa), reglas_(juego_, *this, azar), medios_(ventana_, juego_, reglas_, programa.RutaAplicacion),
      bucle_(ventana_, estado_, juego_, programa, reglas_, animacion_, medios_, dadoPequeño_),
      menus_(ventana_, juego_, estado_, programa, reglas_, medios_, bucle_, partidas_),
      selector_(ventana_, juego_, estado_, tablero_, reglas_),
      mensajes_(ventana_, juego_, estado_, reglas_, medios_, dadoPequeño_, selector_) {
    // The handlers are connected in the constructor, so they are in place before the window's
    // LoadEvent can fire.
    ConectarEventos();
}

void VentanaJuego::ConectarEventos() {
    ventana_.LoadEvent.Connect([this] { Form_Load(); });
    ventana_.UnloadEvent.Connect([this] { Form_Unload(); });
    ventana_.Resize.Connect([this] { ColocarTablero(); });
    ventana_.KeyUp.Connect([this](int& tecla, int& mayusculas) { bucle_.Form_KeyUp(tecla, mayusculas); });
    ventana_.Timer_General.Tick.Connect([this] { bucle_.Timer_General_Timer(); });
    ventana_.BotPausa.Click.Connect([this] { bucle_.BotPausa_Click(); });
    // Button clicks are dropped while the game is paused, so no rule runs then.
    ventana_.boton.Connect(&forms::CommandButton::Click, [this](int indice) {
        if (!estado_.Pausado) reglas_.boton_Click(indice);
    });
    ventana_.Menu_Archivo.Connect(&forms::MenuItem::Click, [this](int i) { menus_.Menu_Archivo_Click(i); });
    ventana_.Menu_Opciones.Connect(&forms::MenuItem::Click, [this](int i) { menus_.Menu_Opciones_Click(i); });
    ventana_.Menu_Ayuda.Connect(&forms::MenuItem::Click, [this](int i) { menus_.Menu_Ayuda_Click(i); });
    ConectarRespuestas();
}

// What a person answers: in the bubble, or on the board.
void VentanaJuego::ConectarRespuestas() {
    forms::PictureBox& tablero = ventana_.Tablero;
    tablero.MouseDown.Connect([this](int b, int s, float x, float y) { selector_.Tablero_MouseDown(b, s, x, y); });
    tablero.MouseMove.Connect([this](int b, int s, float x, float y) { selector_.Tablero_MouseMove(b, s, x, y); });
    tablero.MouseUp.Connect([this](int b, int s, float x, float y) { selector_.Tablero_MouseUp(b, s, x, y); });
    dadoPequeño_.Click.Connect([this] { mensajes_.DadoPequeño_Click(); });
    ventana_.Mensaje_Sacar.Connect(&forms::Windowless::Click, [this](int i) { mensajes_.Mensaje_Sacar_Click(i); });
    ventana_.fich.Connect(&forms::Windowless::Click, [this](int i) { mensajes_.fich_Click(i); });
    ventana_.fich2.Connect(&forms::Windowless::Click, [this](int i) { mensajes_.fich2_Click(i); });
    ventana_.men2->Click.Connect([this] { mensajes_.men2_Click(); });
    ventana_.men2->MouseMove.Connect([this](int, int, float, float) { mensajes_.men2_MouseMove(); });
}

void VentanaJuego::Form_Load() {
    platform::Randomize();
    PonerTextos();
    AbrirMezclador();
    ColocarTablero();
    // Board set-up and music run only when FaseInicio is 1; any other value skips both here.
    if (estado_.FaseInicio == 1) {
        InicializarTablero();
        medios_.IniciarMusica();
    }
    // PrimerTick is set before the timer is enabled, so the first Timer_General tick already sees
    // it.
    estado_.PrimerTick = true;
    ventana_.Timer_General.Enabled(true);
}

// Menu i gets text i; the remaining items use fixed text numbers, such as 3 for New and 7 for
// Exit.
void VentanaJuego::PonerTextos() {
    // The menus' texts are numbered as the menus.
    for (int i = 0; i < Form1::kMenus; ++i) ventana_.Menu[i].Caption(TextoDe(i));
    ventana_.Menu_Archivo[Form1::kItemNuevo].Caption(TextoDe(3));
    ventana_.Menu_Archivo[Form1::kItemSalir].Caption(TextoDe(7));
    for (const auto& [indice, numero] :
         {std::pair{Form1::kItemMusica, 8}, std::pair{Form1::kItemSonidos, 9}, std::pair{Form1::kItemAnimaciones, 10},
          std::pair{Form1::kSeparadorOpciones, 11}, std::pair{Form1::kItemVolumen, 13}})
        ventana_.Menu_Opciones[indice].Caption(TextoDe(numero));
    ventana_.Menu_Ayuda[Form1::kItemAyuda].Caption(TextoDe(21));
    ventana_.Menu_Ayuda[Form1::kItemAcercaDe].Caption(TextoDe(22));
    // Common-dialog filter format: description, then pattern, each followed by '|'.
    ventana_.Diálogo.Filter = TextoDe(72) + " (*.TSK)|*.TSK|";
    ventana_.BotPausa.Caption(TextoDe(65));
    // The help file is named after the language number, for example language 2 gives "2.HLP".
    forms::App::HelpFile(std::to_string(programa_.IdiomaActual) + ".HLP");
    mensajes_.RefrescarMensaje();
}

// The three lines are unmuted at every start, as the game always did.
void VentanaJuego::AbrirMezclador() {
    // With no mixer, the volume item is disabled and no line is touched.
    if (platform::AbrirMixer() == 0) {
        ventana_.Menu_Opciones[Form1::kItemVolumen].Enabled(false);
        return;
    }
    // Linea holds a reference into programa_, so each volume control found is stored straight into
    // the program data.
    struct Linea {
        std::int32_t tipo;
        std::int32_t& volumen;
    };
    for (const Linea& l : {Linea{kAltavoces, programa_.IdVolumenGeneral}, Linea{kSalidaWave, programa_.IdVolumenWave},
                           Linea{kSintetizador, programa_.IdVolumenMidi}}) {
        std::int32_t linea = 0;
        std::int32_t cantidad = 0;
        std::int32_t volumen = 0;
        std::int32_t silencio = 0;
        platform::BuscarIdComponente(l.tipo, linea);
        // Only a control found is kept: a failed look-up may leave anything.
        if (platform::BuscarIdControl(linea, kControlVolumen, volumen, cantidad) != 0) l.volumen = volumen;
        // Setting the mute switch to 0 turns muting off for that line.
        if (platform::BuscarIdControl(linea, kControlSilencio, silencio, cantidad) != 0)
            platform::CambiarEstadoSwitch(silencio, 0);
    }
}

// The board sits in the middle of the window's client area, or at its top
// left on a 640 x 480 screen or when the client area is smaller.
void VentanaJuego::ColocarTablero() {
    // Example: a client area 800 wide gives x = (800 - 640) / 2 = 80; one narrower than 640 gives
    // a negative value, which is clamped to 0.
    if (win::GetSystemMetrics(win::SM_CXSCREEN) == 640 && win::GetSystemMetrics(win::SM_CYSCREEN) == 480) {
        ventana_.Tablero.Move(0, 0);
        return;
    }
    ventana_.Tablero.Move(std::max(0, (ventana_.ScaleWidth() - kAnchoTablero) / 2),
                          std::max(0, (ventana_.ScaleHeight() - kAltoTablero) / 2));
}

// The board bitmap goes into the picture box before tablero_.Inicializar, because the board view
// takes its clean board copy from what that box shows.
void VentanaJuego::InicializarTablero() {
    CrearDadoPequeño();
    juego_.PrepararTablasFijas();
    mensajes_.Inicializar();
    selector_.Inicializar();
    animacion_.Inicializar();
    ventana_.Tablero.Picture(forms::LoadResPicture(kBitmapTablero));
    tablero_.Inicializar();
    medios_.Inicializar();
}

// The small die of the throw prompt: the owner turns its frames, a full
// turn every 24 ticks of its sequencer.
void VentanaJuego::CrearDadoPequeño() {
    // The sheet has 12 columns by 2 rows, which gives 24 frames. The timer callback steps the
    // frame modulo 24, so frame 23 wraps to 0.
    dadoPequeño_.Destino(ventana_.BotDadoPequeño);
    dadoPequeño_.DeclararTimers(ventana_.Tim1Dado, ventana_.Tim2Dado);
    dadoPequeño_.CargarImagen(ventana_.ImgDado);
    dadoPequeño_.Columnas(12);
    dadoPequeño_.Filas(2);
    dadoPequeño_.CuadroInhabilitado(false);
    dadoPequeño_.TimerEnabled(true);
    dadoPequeño_.MetodoProyección(1);
    dadoPequeño_.Interval(70);
    dadoPequeño_.Timer.Connect([](std::int16_t& cuadro, std::int32_t&, bool) { cuadro = (cuadro + 1) % 24; });
}

void VentanaJuego::Form_Unload() {
    // The language number is stored as a double setting under "Idioma".
    EscribirAjuste("Idioma", static_cast<double>(programa_.IdiomaActual));
    TerminarPrograma();
}

void VentanaJuego::TerminarPrograma() {
    // Media are released first, then the mixer is closed, then the game font is removed.
    medios_.Terminar();
    platform::CerrarMixer();
    QuitarFuente(programa_.RutaAplicacion, "comic.ttf");
}

// Returns the screen to an idle board. It closes the central video only if one is open, stops the
// character video, re-enables Demo, clears the throw wait, stops the animation, hides every goal
// counter and both game-over pictures, and shows the bare board again.
void VentanaJuego::LimpiarVista() {
    if (medios_.VideoCentralActivo()) medios_.CerrarVideoCentral();
    medios_.DetenerVideoPersonaje();
    ventana_.Menu_Opciones[Form1::kItemDemo].Enabled(true);
    estado_.EsperaTirada = 0;
    animacion_.Detener();
    MostrarContadoresMeta(false);
    ventana_.JuegoFinalizado[0].Visible(false);
    ventana_.JuegoFinalizado[1].Visible(false);
    ventana_.Tablero.Picture(forms::LoadResPicture(kBitmapTablero));
}

void VentanaJuego::MostrarContadoresMeta(bool visibles) {
    // Players run 1 to kJugadores; index 0 of the label arrays is never touched here.
    for (int p = 1; p <= kJugadores; ++p) {
        ventana_.EtiquetaSup[p].Visible(visibles);
        ventana_.EtiquetaInf[p].Visible(visibles);
    }
}

void VentanaJuego::RedibujarZona(Punto pos, Punto tam, bool refrescar) {
    tablero_.RedibujarZona(AVector(pos), AVector(tam), refrescar);
}

void VentanaJuego::InvalidarZona(Punto pos, Punto tam) { tablero_.InvalidarZona(AVector(pos), AVector(tam)); }

void VentanaJuego::MostrarContadorMeta(int jugador, int cantidad) {
    // The count goes on both the upper and the lower label of the player, and both are shown.
    for (forms::Label* etiqueta : {&ventana_.EtiquetaSup[jugador], &ventana_.EtiquetaInf[jugador]}) {
        etiqueta->Caption(std::to_string(cantidad));
        etiqueta->Visible(true);
    }
}

void VentanaJuego::MostrarFinJuego() { tesk::MostrarFinJuego(ventana_, medios_, juego_); }

bool VentanaJuego::PreguntarSiNo(int texto) { return Confirmar(ventana_, texto, 0); }

void VentanaJuego::SonarTirada() { ReproducirSonido(true); }

void VentanaJuego::ArmarPelicula(int inicio, std::span<const PuntoRecorrido> puntos, bool salioDeCasa) {
    // The film is built into the animation engine's own film for the current player before it
    // starts, so IniciarPelicula plays the new steps.
    tesk::ArmarPelicula(animacion_.Pelicula(), juego_.JugadorActual, inicio, puntos, salioDeCasa);
    animacion_.IniciarPelicula();
}

} // namespace tesk
