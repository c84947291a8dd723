/*
 * Hit-tests tokens against their mask rows in the board's token sheet, and turns a press and
 * release on the same token into a pick sent to ReglasJuego. Permitir and Prohibir open and close
 * picking for one player. fichaPresionada_ holds the pressed token plus one, with 0 meaning none.
 * While the bubble is on, pointer moves show the count of the square under a hovered token of any
 * player, drawn with a Proyector strip and a label; casillaBocadillo_ keeps the square shown so
 * that it is not redrawn.
 */
#include "game/SelectorFichas.h"

#include "game/Conversiones.h"
#include "game/EstadoVentana.h"
#include "game/Form1.h"
#include "game/VistaTablero.h"
#include "game/geometry/GeometriaTablero.h"
#include "game/rules/ReglasJuego.h"
#include "game/rules/TablasTablero.h"
#include "platform/Gdi.h"

#include <array>

namespace tesk {

namespace {

constexpr int kBitmapBocadilloNumero = 7;
constexpr int kMitadTablero = 320;
// Indexed by a square's owner, 1 to 4.
constexpr std::array<win::COLORREF, 5> kColorJugador{0, win::RGB(255, 127, 0), win::RGB(0, 0, 255),
                                                     win::RGB(255, 0, 0), win::RGB(0, 128, 0)};

// All nine pixels around the point are black in the sheet's mask rows.
bool OpacoEnMascara(win::HDC hoja, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (win::GetPixel(hoja, x + dx, y + dy) != 0) return false;
    return true;
}

} // namespace

SelectorFichas::SelectorFichas(Form1& ventana, const EstadoJuego& juego, const EstadoVentana& estado,
                               VistaTablero& tablero, ReglasJuego& reglas)
    : ventana_(ventana), juego_(juego), estado_(estado), tablero_(tablero), reglas_(reglas) {}

void SelectorFichas::Inicializar() {
    bocadilloNumero_.ObjetoDestino(ventana_.Tablero);
    bocadilloNumero_.CargarTira(ventana_.Loader, kBitmapBocadilloNumero);
    // Two frames, between which MostrarBocadillo picks by the half of the board the token is on.
    bocadilloNumero_.Columnas(2);
}

void SelectorFichas::Permitir(int jugador, bool bocadillo) {
    jugadorElige_ = jugador;
    fichaPresionada_ = 0;
    // A false `bocadillo` leaves the bubble as it was; only OcultarNumero turns it off.
    if (bocadillo) bocadilloActivo_ = true;
}

int SelectorFichas::BuscarFichaEnPunto(int jugador, int x, int y) {
    const Vector tam = AVector(kTamFicha[jugador]);
    // The mask rows lie one token height below the player's band in the sheet.
    const int mascara = kBandaHojaFichas[jugador] + tam.Y;
    // Each player owns four consecutive tokens, starting at PrimeraFicha.
    for (int t = PrimeraFicha(jugador); t < PrimeraFicha(jugador) + 4; ++t) {
        const DatosFicha& f = juego_.Fichas[t];
        // Tokens off the board are skipped, and a token's box is checked before its mask.
        if (f.Casilla <= 0 || !PuntoEnRectangulo(CrearVector(x, y), AVector(f.Posicion), tam)) continue;
        // The token's frame column plus the point's offset in it: at frame 2, width 30, with the
        // point 5 right of the token's left edge, sx is 65.
        const int sx = f.Cuadro * tam.X + (x - f.Posicion.X);
        const int sy = mascara + (y - f.Posicion.Y);
        // Where tokens overlap, the first of the four whose mask is opaque is chosen.
        if (OpacoEnMascara(tablero_.HojaFichas(), sx, sy)) return t;
    }
    return -1;
}

// Presses and releases are answers: none counts while the game is paused.
void SelectorFichas::Tablero_MouseDown(int, int, float X, float Y) {
    if (jugadorElige_ <= 0 || estado_.Pausado) return;
    const int t = BuscarFichaEnPunto(jugadorElige_, RedondearPar(X), RedondearPar(Y));
    // It is stored as t + 1 so that token 0 differs from "none".
    if (t >= 0) fichaPresionada_ = t + 1;
}

// Every release ends the press, also one made while paused, so that the
// press cannot pair with a later release.
void SelectorFichas::Tablero_MouseUp(int, int, float X, float Y) {
    const int presionada = fichaPresionada_ - 1;
    fichaPresionada_ = 0;
    if (jugadorElige_ <= 0 || presionada < 0 || estado_.Pausado) return;
    const int t = BuscarFichaEnPunto(jugadorElige_, RedondearPar(X), RedondearPar(Y));
    // A pick needs the release to land on the token that was pressed.
    if (t == presionada) reglas_.SeleccionarFicha(t);
}

// Only the count bubble hears the pointer, so nothing is searched while it
// is off.
void SelectorFichas::Tablero_MouseMove(int, int, float X, float Y) {
    if (!bocadilloActivo_) return;
    const int x = RedondearPar(X);
    const int y = RedondearPar(Y);
    for (int p = 1; p <= kJugadores; ++p) {
        // Players are tried from 1 to 4, and the first token found is shown.
        const int t = BuscarFichaEnPunto(p, x, y);
        if (t >= 0) {
            MostrarBocadillo(juego_.Fichas[t].Casilla, AVector(juego_.Fichas[t].Posicion));
            return;
        }
    }
    // A point over no token hides the bubble.
    MostrarBocadillo(0, VectorCero());
}

void SelectorFichas::MostrarBocadillo(int casilla, Vector posicion) {
    forms::Label& numero = *ventana_.numero_bocadillo;
    if (casilla < 1 || casilla > kUltimaCasillaColumna) {
        // Clearing casillaBocadillo_ lets the next square draw again, even if it is the one shown
        // last.
        casillaBocadillo_ = 0;
        numero.Visible(false);
        bocadilloNumero_.Borrar(true);
        return;
    }
    // The same square keeps the bubble already drawn.
    if (casilla == casillaBocadillo_) return;
    casillaBocadillo_ = casilla;
    // A token right of x 320 gets frame 1, and its bubble shifts 149 to the left.
    const bool derecha = posicion.X > kMitadTablero;
    const int cuadro = derecha ? 1 : 0;
    const int desplazamiento = derecha ? -149 : 0;
    const int desplazamientoNumero = derecha ? 29 : 93;
    const DatosCasilla& datos = juego_.Casillas[casilla];
    const double ancho = kTamFicha[datos.Dueño].X;
    // bx is RedondearPar of half the owner's token width plus the token's X plus the shift; the
    // bubble sits 50 above the token.
    const int bx = RedondearPar(ancho / 2 + posicion.X + desplazamiento);
    const int by = posicion.Y - 50;
    // The old label and bubble go before the new ones are placed.
    numero.Visible(false);
    bocadilloNumero_.Borrar(true);
    numero.Move(static_cast<float>(bx + desplazamientoNumero), static_cast<float>(by - 4));
    numero.Caption(std::to_string(datos.Cantidad));
    numero.ForeColor(kColorJugador[datos.Dueño]);
    bocadilloNumero_.Transparencia(static_cast<std::int16_t>(cuadro), bx, by, true, true);
    numero.Visible(true);
}

void SelectorFichas::OcultarNumero() {
    casillaBocadillo_ = 0;
    // The bubble stays off until Permitir turns it on again.
    bocadilloActivo_ = false;
    ventana_.numero_bocadillo->Visible(false);
    bocadilloNumero_.Borrar(true);
}

} // namespace tesk
