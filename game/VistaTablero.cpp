/*
 * Redraws one rectangle of the board. It picks the tokens standing there, orders them by foot
 * line, and composes them over a copy of the clean board on a scratch surface. The result goes to
 * the board picture box in a single copy. Inicializar must run first, while the box shows the bare
 * board, because it takes the clean copy from that picture.
 */
#include "game/VistaTablero.h"

#include "game/Cargador.h"
#include "game/Conversiones.h"
#include "game/Form1.h"
#include "game/rules/TablasTablero.h"
#include "platform/forms/Picture.h"

#include <utility>
#include <vector>

namespace tesk {

namespace {

constexpr int kBitmapHojaFichas = 40;

// Foot line is the token's top Y plus the support point of its current frame. Tokens with a
// smaller foot line are drawn first, so a token lower on screen covers one behind it.
int LineaDePie(const DatosFicha& ficha, int jugador) {
    return ficha.Posicion.Y + kPuntoApoyo[jugador][ficha.Cuadro].Y;
}

} // namespace

VistaTablero::VistaTablero(Form1& ventana, const EstadoJuego& juego) : ventana_(ventana), juego_(juego) {}

void VistaTablero::Inicializar() {
    CargarBitmap(ventana_, kBitmapHojaFichas, hojaFichas_);
    fondoTablero_.CargarImagen(ventana_.Tablero.hDC());
}

void VistaTablero::RedibujarZona(Vector Pos, Vector Tam, bool Refrescar) {
    std::vector<int> orden;
    for (int t = 0; t < kFichas; ++t) {
        const DatosFicha& f = juego_.Fichas[t];
        // Tokens on square 0 or below are not on the board and are never drawn.
        if (f.Casilla <= 0) continue;
        if (CombinarRectangulos(AVector(f.Posicion), AVector(kTamFicha[JugadorDeFicha(t)]), Pos, Tam, 0).Solapan)
            orden.push_back(t);
    }
    // The exchange sort the drawing order has always come from: ties may move.
    for (std::size_t a = 0; a + 1 < orden.size(); ++a)
        for (std::size_t b = a + 1; b < orden.size(); ++b)
            if (LineaDePie(juego_.Fichas[orden[a]], JugadorDeFicha(orden[a])) >
                LineaDePie(juego_.Fichas[orden[b]], JugadorDeFicha(orden[b])))
                std::swap(orden[a], orden[b]);

    // The scratch surface is resized to the zone on each call, and zone pixels start at its
    // origin.
    superficieZona_.AjustarTamaño(Tam.X, Tam.Y);
    const win::HDC zona = superficieZona_.hdc();
    CopiarBloque(zona, VectorCero(), Tam, fondoTablero_.hdc(), Pos, win::SRCCOPY, 0);
    for (const int t : orden) {
        const int p = JugadorDeFicha(t);
        const DatosFicha& f = juego_.Fichas[t];
        const Vector tam = AVector(kTamFicha[p]);
        const Vector destino = RestarVectores(AVector(f.Posicion), Pos);
        // Example: a token 20 wide on frame 3 is read from x = 60 in its player's band of the
        // sheet.
        const Vector origen = CrearVector(tam.X * f.Cuadro, kBandaHojaFichas[p]);
        // AND then XOR is the mask-and-image pair: the AND pass, given tam.Y, clears the token's
        // shape and the XOR pass paints its colours into it, leaving the board visible around it.
        CopiarBloque(zona, destino, tam, hojaFichas_.hdc(), origen, win::SRCAND, tam.Y);
        CopiarBloque(zona, destino, tam, hojaFichas_.hdc(), origen, win::SRCINVERT, 0);
    }
    CopiarBloque(ventana_.Tablero.hDC(), Pos, Tam, zona, VectorCero(), win::SRCCOPY, 0);
    if (Refrescar) InvalidarZona(Pos, Tam);
}

void VistaTablero::InvalidarZona(Vector Pos, Vector Tam) { InvalidarRectangulo(ventana_.Tablero.hWnd(), Pos, Tam); }

} // namespace tesk
