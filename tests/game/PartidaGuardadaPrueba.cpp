/*
 * Turns a running game into things two starts of the program can compare, and answers a person's
 * prompt by calling the rules directly. PixelesTablero reads the board's device context and
 * DescribirPartida reads the saved keys, the prompt and the labels. ResponderPersona changes the
 * game, so callers in a tick loop call it until it returns false.
 */
#include "tests/game/PartidaGuardadaPrueba.h"

#include "game/ArchivoPartida.h"
#include "game/geometry/GeometriaTablero.h"
#include "platform/Gdi.h"

#include <sstream>

namespace tesk::prueba {

std::vector<win::COLORREF> PixelesTablero(Form1& ventana) {
    std::vector<win::COLORREF> pixeles;
    // Rows run in the outer loop, so pixel (x, y) lands at index y * kAnchoTablero + x.
    pixeles.reserve(static_cast<std::size_t>(kAnchoTablero * kAltoTablero));
    const win::HDC dc = ventana.Tablero.hDC();
    for (int y = 0; y < kAltoTablero; ++y)
        for (int x = 0; x < kAnchoTablero; ++x) pixeles.push_back(win::GetPixel(dc, x, y));
    return pixeles;
}

std::string DescribirPartida(VentanaJuego& v) {
    std::ostringstream texto;
    // Keys with no value are left out, so a key a save would delete does not show in the text.
    for (const ValorPartida& valor : ValoresPartida(v.Juego()))
        if (valor.Valor) texto << valor.Seccion << "/" << valor.Clave << "=" << *valor.Valor << "\n";
    const EstadoJuego& juego = v.Juego();
    texto << "JugadorActual=" << juego.JugadorActual << "\nMensaje=" << juego.MensajeVisible << ","
          << juego.ModoMensaje << "\n";
    for (int p = 1; p <= kJugadores; ++p) {
        // A hidden label prints "-", so a hidden label differs from a shown one with an empty
        // caption.
        for (const forms::Label* etiqueta : {&v.Ventana().EtiquetaSup[p], &v.Ventana().EtiquetaInf[p]})
            texto << "Meta" << p << "=" << (etiqueta->Visible() ? etiqueta->Caption() : "-") << "\n";
    }
    texto << "JuegoFinalizado=" << v.Ventana().JuegoFinalizado[0].Visible() << "\n";
    return texto.str();
}

bool ResponderPersona(VentanaJuego& v) {
    EstadoJuego& juego = v.Juego();
    const int j = juego.JugadorActual;
    // Nothing happens and false comes back when no prompt shows or the player to move is not
    // human.
    if (!juego.MensajeVisible || juego.TipoJugador[j] != kTipoHumano) return false;
    ReglasJuego& reglas = v.Reglas();
    switch (juego.ModoMensaje) {
    case kModoTirar:
        reglas.TirarDado();
        break;
    case kModoSacar:
        reglas.SeleccionarFicha(juego.FichaEnCasa);
        break;
    case kModoElegir:
        // Takes the first of the player's four tokens whose square is 1 or more and not a home
        // square; if none qualifies, nothing is selected but true is still returned.
        for (int t = PrimeraFicha(j); t < PrimeraFicha(j) + 4; ++t) {
            const int s = juego.Fichas[t].Casilla;
            if (s >= 1 && !EsCasa(s)) {
                reglas.SeleccionarFicha(t);
                break;
            }
        }
        break;
    default:
        reglas.SeleccionarFicha(juego.FichaActual);
        break;
    }
    return true;
}

} // namespace tesk::prueba
