/*
 * Draws the prompt bubble beside the current player's corner and turns the clicks inside it into
 * calls to the rules. MostrarMensaje first hides any bubble still drawn, then stamps the player's
 * bubble frame and the prompt's pictures or controls; OcultarMensaje undoes each prompt's own
 * parts and then erases the bubble sprite. The how-many prompt shows up to four token icons, each
 * with a plain (fich) and a chosen (fich2) variant that swap on click, while CantidadMover counts
 * the chosen ones. Every answer handler first asks Responde, so a click counts only for the prompt
 * in MensajeVisible and ModoMensaje, and never while paused.
 */
#include "game/MensajesJuego.h"

#include "game/Cargador.h"
#include "game/Conversiones.h"
#include "game/EstadoVentana.h"
#include "game/Form1.h"
#include "game/MediosJuego.h"
#include "game/SelectorFichas.h"
#include "game/TextosJuego.h"
#include "game/geometry/GeometriaTablero.h"
#include "game/geometry/LugaresTablero.h"
#include "game/rules/ReglasJuego.h"
#include "kit/ControlProyector.h"
#include "kit/media/Sonido_WAVE.h"
#include "platform/Window.h"

namespace tesk {

namespace {

// The bubble strip holds one frame per player: Inicializar cuts it into 4 columns and
// MostrarMensaje draws frame JugadorActual - 1.
constexpr int kBitmapBocadillo = 8;
constexpr int kSonidoClic = 4;
// Language pictures of language 1: 500 + 10 x language + k.
constexpr int kBitmapTirar = 510;
constexpr int kBitmapElegir = 511;
constexpr int kBitmapSacar = 512;
constexpr int kBitmapMover = 513;
constexpr int kTextoCuantas = 59;
constexpr int kTextoMover = 60;
constexpr int kTextoTodas = 61;
constexpr int kTextoOk = 62;
// The how-many prompt shows no more icons than this, however many tokens share the square.
constexpr int kMaxIconos = 4;

} // namespace

MensajesJuego::MensajesJuego(Form1& ventana, EstadoJuego& juego, EstadoVentana& estado, ReglasJuego& reglas,
                             MediosJuego& medios, ControlProyector& dado, SelectorFichas& selector)
    : ventana_(ventana), juego_(juego), estado_(estado), reglas_(reglas), medios_(medios), dado_(dado),
      selector_(selector) {}

void MensajesJuego::Inicializar() {
    bocadillo_.ObjetoDestino(ventana_.Tablero);
    bocadillo_.CargarTira(ventana_.Loader, kBitmapBocadillo);
    bocadillo_.Columnas(4);
}

// A question picture or an answer, copied whole onto the board's image.
void MensajesJuego::Copiar(int bitmap, int x, int y) { CopiarBitmap(ventana_, bitmap, CrearVector(x, y)); }

void MensajesJuego::MostrarMensaje(int modo, bool refrescar) {
    // A prompt drawn over one still drawn would save the old bubble as the
    // board under it: the old one goes first.
    if (dibujado_) OcultarMensaje(modoDibujado_, true);
    // What is drawn now is recorded so the next hide knows which prompt's parts to take down.
    dibujado_ = true;
    modoDibujado_ = modo;
    const int j = juego_.JugadorActual;
    const Punto a = kAnclaMensaje[j];
    // Only a fresh prompt starts the character video; a refresh leaves the running one alone.
    if (!refrescar) medios_.ReproducirVideoPersonaje();
    bocadillo_.Transparencia(static_cast<std::int16_t>(j - 1), kBocadilloMensaje[j].X, kBocadilloMensaje[j].Y, true,
                             true);
    switch (modo) {
    case kModoTirar:
        CargarSonido(kSonidoClic);
        Copiar(kBitmapTirar, a.X + 29, a.Y - 30);
        ventana_.BotDadoPequeño.Move(a.X + 59, a.Y - 12);
        ventana_.BotDadoPequeño.Visible(true);
        dado_.Cuadro(0);
        dado_.Estado(2);
        break;
    case kModoSacar:
        Copiar(kBitmapSacar, a.X + 44, a.Y - 34);
        Copiar(kBitmapMover, a.X + 43, a.Y - 8);
        // The two pictures span from (a.X + 43, a.Y - 34) over 88 by 64 pixels; that rectangle of
        // the board is invalidated so it is repainted with them.
        InvalidarRectangulo(ventana_.Tablero.hWnd(), CrearVector(a.X + 43, a.Y - 34), CrearVector(88, 64));
        selector_.Permitir(j, true);
        // Label 1 lies over the take-out picture and label 2 over the move picture;
        // Mensaje_Sacar_Click takes index 1 as taking the nest token out and any other index as
        // choosing a token.
        ventana_.Mensaje_Sacar[1].Move(static_cast<float>(a.X + 49), static_cast<float>(a.Y - 34));
        ventana_.Mensaje_Sacar[2].Move(static_cast<float>(a.X + 48), static_cast<float>(a.Y + 6));
        ventana_.Mensaje_Sacar[1].Visible(true);
        ventana_.Mensaje_Sacar[2].Visible(true);
        break;
    case kModoElegir:
        Copiar(kBitmapElegir, a.X + 35, a.Y - 22);
        selector_.Permitir(j, true);
        break;
    case kModoCuantas: MostrarCuantas(a, refrescar); break;
    default: break;
    }
}

void MensajesJuego::MostrarCuantas(Punto a, bool refrescar) {
    for (const auto& [indice, texto, arriba] : {std::tuple{0, kTextoCuantas, 37}, std::tuple{1, kTextoMover, 22}}) {
        forms::Label& etiqueta = ventana_.LabelMensaje[indice];
        etiqueta.Caption(TextoDe(texto));
        etiqueta.Move(static_cast<float>(a.X + 90) - etiqueta.Width() / 2, static_cast<float>(a.Y - arriba));
        etiqueta.Visible(true);
    }
    // A fresh prompt starts with the all-tokens text; a refresh keeps whichever text the clicks
    // left in textoEtiquetaCantidad_.
    if (!refrescar) textoEtiquetaCantidad_ = kTextoTodas;
    forms::Label& men2 = *ventana_.men2;
    men2.Caption(TextoDe(textoEtiquetaCantidad_));
    men2.Move(static_cast<float>(a.X + 56), static_cast<float>(a.Y + 21));
    men2.ForeColor(win::RGB(0, 0, 0));

    // The icons stand for the tokens on the current token's square, capped at kMaxIconos: a square
    // with 6 tokens shows 4 icons.
    const int n = std::min(juego_.Casillas[juego_.Fichas[juego_.FichaActual].Casilla].Cantidad, kMaxIconos);
    const double w = ventana_.fich[1].Width();
    // Icons step by their width plus a gap of 3n/2. With n = 2 icons 20 wide and a.X = 100, inicio
    // comes from 185 - 3 - 20 = 162, and the second icon sits 3 + 20 = 23 further right, before
    // RedondearPar.
    const int inicio = RedondearPar(a.X + 85 - 3.0 * n / 2 - n * w / 2);
    for (int i = 1; i <= n; ++i) {
        const double ancho = ventana_.fich[i].Width();
        const auto x = static_cast<float>(RedondearPar((3.0 * n / 2 + ancho) * (i - 1) + inicio));
        ventana_.fich[i].Move(x, static_cast<float>(a.Y));
        ventana_.fich2[i].Move(x, static_cast<float>(a.Y));
        // The first CantidadMover icons show their chosen variant, so a refresh redraws the choice
        // already made.
        const bool elegido = i <= juego_.CantidadMover;
        ventana_.fich2[i].Visible(elegido);
        ventana_.fich[i].Visible(!elegido);
    }
    men2.Visible(true);
    selector_.Permitir(juego_.JugadorActual, false);
}

void MensajesJuego::OcultarMensaje(int modo, bool refrescar) {
    // Nothing is drawn, so there is nothing to undo; a second hide does nothing.
    if (!dibujado_) return;
    dibujado_ = false;
    selector_.OcultarNumero();
    switch (modo) {
    case kModoTirar:
        ventana_.BotDadoPequeño.Visible(false);
        dado_.Estado(0);
        // Only the real hiding of the throw prompt stops the character video; the other prompts
        // leave it running.
        if (!refrescar) medios_.DetenerVideoPersonaje();
        break;
    case kModoSacar:
        selector_.Prohibir();
        ventana_.Mensaje_Sacar[1].Visible(false);
        ventana_.Mensaje_Sacar[2].Visible(false);
        break;
    case kModoElegir: selector_.Prohibir(); break;
    case kModoCuantas:
        ventana_.LabelMensaje[0].Visible(false);
        ventana_.LabelMensaje[1].Visible(false);
        ventana_.men2->Visible(false);
        selector_.Prohibir();
        for (int i = 1; i <= kMaxIconos; ++i) {
            ventana_.fich[i].Visible(false);
            ventana_.fich2[i].Visible(false);
        }
        // The highlight that men2_MouseMove set goes with the label it belonged to.
        estado_.EtiquetaResaltada = false;
        break;
    default: break;
    }
    // Every prompt ends with the bubble sprite erased.
    bocadillo_.Borrar(true);
}

void MensajesJuego::RefrescarMensaje() {
    // The mode comes from the rules' state, not from modoDibujado_, so the redraw follows what the
    // rules say is asked.
    if (!juego_.MensajeVisible) return;
    const int modo = juego_.ModoMensaje;
    OcultarMensaje(modo, true);
    MostrarMensaje(modo, true);
}

// An answer counts only while its prompt is asked and the game is not
// paused: a click held back while the die's sound played, or given to a
// prompt hidden since, does nothing.
bool MensajesJuego::Responde(int modo) const {
    return juego_.MensajeVisible && juego_.ModoMensaje == modo && !estado_.Pausado;
}

void MensajesJuego::DadoPequeño_Click() {
    if (Responde(kModoTirar)) reglas_.TirarDado();
}

void MensajesJuego::Mensaje_Sacar_Click(int Index) {
    if (!Responde(kModoSacar)) return;
    reglas_.OcultarMensaje(false);
    if (Index == 1) {
        // Answer 1 makes the nest token current and moves it at once; any other index hands the
        // choice of token to the rules.
        juego_.FichaActual = juego_.FichaEnCasa;
        reglas_.MoverFicha();
    } else {
        reglas_.ElegirFicha();
    }
}

void MensajesJuego::MostrarEtiquetaCantidad(int texto) {
    // Kept so that a refresh of the how-many prompt shows the same text.
    textoEtiquetaCantidad_ = texto;
    ventana_.men2->Caption(TextoDe(texto));
}

void MensajesJuego::fich_Click(int Index) {
    if (!Responde(kModoCuantas)) return;
    ventana_.fich[Index].Visible(false);
    ventana_.fich2[Index].Visible(true);
    ++juego_.CantidadMover;
    // With at least one token chosen, the label reads OK.
    MostrarEtiquetaCantidad(kTextoOk);
}

void MensajesJuego::fich2_Click(int Index) {
    if (!Responde(kModoCuantas)) return;
    ventana_.fich[Index].Visible(true);
    ventana_.fich2[Index].Visible(false);
    // Taking back the last chosen icon returns the label to the all-tokens text.
    if (--juego_.CantidadMover == 0) MostrarEtiquetaCantidad(kTextoTodas);
}

void MensajesJuego::men2_Click() {
    if (!Responde(kModoCuantas)) return;
    // Clicking the label with nothing chosen selects every icon shown instead of moving: with 3
    // icons shown, CantidadMover becomes 3 and the label reads OK; the move waits for a second
    // click.
    if (juego_.CantidadMover == 0) {
        MostrarEtiquetaCantidad(kTextoOk);
        for (int i = 1; i <= kMaxIconos; ++i) {
            // Icons hidden in both variants lie beyond the square's count and are skipped.
            if (!ventana_.fich[i].Visible() && !ventana_.fich2[i].Visible()) continue;
            ventana_.fich[i].Visible(false);
            ventana_.fich2[i].Visible(true);
            ++juego_.CantidadMover;
        }
        return;
    }
    // With at least one token chosen, the prompt closes and the rules move.
    reglas_.OcultarMensaje(false);
    ventana_.men2->Visible(false);
    reglas_.MoverFicha();
}

void MensajesJuego::men2_MouseMove() {
    // Hovering turns the label red and stores the cursor's screen position and the highlight flag
    // in the window state.
    ventana_.men2->ForeColor(win::RGB(255, 0, 0));
    win::POINT cursor{};
    win::GetCursorPos(&cursor);
    estado_.PosicionCursorEtiquetaX = cursor.x;
    estado_.PosicionCursorEtiquetaY = cursor.y;
    estado_.EtiquetaResaltada = true;
}

} // namespace tesk
