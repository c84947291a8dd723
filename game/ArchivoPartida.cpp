/*
 * Reads and writes a saved game as section and key values. LeerPartida fills the state through
 * LeerTablas, whose helpers throw FalloLectura at the first missing or malformed key; that throw
 * is caught once and becomes the returned message, and only a fully read state goes on to
 * ComprobarPartida. ValoresPartida walks the same tables in the same order to list what a writer
 * sets or deletes. TextoFicha writes a record in the form LeerFicha parses.
 */
#include "game/ArchivoPartida.h"

#include "game/geometry/GeometriaTablero.h"
#include "game/rules/Invariantes.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tesk {

namespace {

constexpr char kRecuadros[] = "Recuadros";
constexpr char kPiezas[] = "Piezas";
constexpr char kMurallas[] = "Wall";
constexpr char kSeccionJugadores[] = "Jugadores";
constexpr char kFicha[] = "Ficha";
constexpr char kGanadores[] = "NumeroGanadores";
constexpr char kNum[] = "Num";
constexpr int kCamposFicha = 4;

// Thrown by the readers and caught only in LeerPartida, so reading stops at the first bad key.
struct FalloLectura {
    std::string motivo;
};

// For example Clave("Col", 12) gives "Col12".
std::string Clave(const char* nombre, int indice) { return nombre + std::to_string(indice); }

// The message names the section in brackets, for example "[Recuadros] Can5: missing".
[[noreturn]] void Fallar(const std::string& seccion, const std::string& clave, const char* motivo) {
    throw FalloLectura{"[" + seccion + "] " + clave + ": " + motivo};
}

// Trims spaces only, not tabs; empty text or text of spaces alone gives an empty view.
std::string_view SinBlancos(std::string_view texto) {
    const auto primero = texto.find_first_not_of(' ');
    if (primero == std::string_view::npos) return {};
    return texto.substr(primero, texto.find_last_not_of(' ') - primero + 1);
}

// A decimal integer that fits in 32 bits, blanks around it allowed.
std::optional<int> Entero(std::string_view texto) {
    texto = SinBlancos(texto);
    int valor = 0;
    // from_chars takes a leading minus but no plus; an out-of-range value sets an error, and any
    // trailing text such as "12 3" leaves fin short of the end, so both are refused.
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (texto.empty() || error != std::errc() || fin != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

// The number under the key; `siFalta` stands in for a missing key, which
// is otherwise an error.
int Numero(const LectorPartida& leer, const std::string& seccion, const std::string& clave,
           std::optional<int> siFalta = std::nullopt) {
    // An empty text covers both a missing key and a key without a value.
    const std::string texto = leer(seccion, clave);
    if (texto.empty()) {
        if (!siFalta) Fallar(seccion, clave, "missing");
        return *siFalta;
    }
    const std::optional<int> numero = Entero(texto);
    if (!numero) Fallar(seccion, clave, "not a 32-bit number");
    return *numero;
}

void LeerRecuadros(const LectorPartida& leer, EstadoJuego& partida) {
    // Squares run from 1 to kCasillas; index 0 is not read.
    for (int s = 1; s <= kCasillas; ++s) {
        DatosCasilla& casilla = partida.Casillas[s];
        casilla.Dueño = Numero(leer, kRecuadros, Clave("Col", s), 0);
        // The count is required only on an owned square; an unowned square gets count 0 whatever
        // the file holds under Can.
        casilla.Cantidad = casilla.Dueño > 0 ? Numero(leer, kRecuadros, Clave("Can", s)) : 0;
    }
}

// A drawn record is its square, X, Y and frame; "0" alone, or no value,
// is a record not drawn.
void LeerFicha(const LectorPartida& leer, int t, DatosFicha& ficha) {
    const std::string clave = Clave("Pieza", t);
    const std::string texto = leer(kPiezas, clave);
    ficha.Casilla = 0;
    if (texto.empty()) return;
    std::vector<int> campos;
    // Looping while desde <= size makes a trailing comma, or two commas together, yield an empty
    // field that Entero refuses; " 5, 120,-3, 0" gives {5, 120, -3, 0}.
    for (std::size_t desde = 0; desde <= texto.size();) {
        const std::size_t coma = std::min(texto.find(',', desde), texto.size());
        const std::optional<int> campo = Entero(std::string_view(texto).substr(desde, coma - desde));
        if (!campo) Fallar(kPiezas, clave, "not a 32-bit number");
        campos.push_back(*campo);
        desde = coma + 1;
    }
    // Any other single value fails the field count below.
    if (campos.size() == 1 && campos[0] == 0) return;
    if (campos.size() != kCamposFicha) Fallar(kPiezas, clave, "not square, X, Y and frame");
    ficha.Casilla = campos[0];
    // Four fields with square 0 also mean not drawn, and the old position and frame are kept.
    if (ficha.Casilla == 0) return;
    ficha.Posicion = {campos[1], campos[2]};
    ficha.Cuadro = campos[3];
}

void LeerTablas(const LectorPartida& leer, EstadoJuego& partida) {
    LeerRecuadros(leer, partida);
    for (int t = 0; t < kFichas; ++t) LeerFicha(leer, t, partida.Fichas[t]);
    // Only column 1 of each wall slot, its holder, is read; a missing key means no wall.
    for (int k = 1; k <= kSlotsMuralla; ++k) partida.Barreras[k][1] = Numero(leer, kMurallas, Clave(kNum, k), 0);
    // Seats, the player to move and the winner count have no default, so a missing key fails the
    // read.
    for (int p = 1; p <= kJugadores; ++p) partida.TipoJugador[p] = Numero(leer, kSeccionJugadores, Clave(kNum, p));
    partida.JugadorActual = Numero(leer, kFicha, kNum);
    partida.Ganadores = Numero(leer, kGanadores, kNum);
}

// A number as the game's Str writes it: a blank before it when it is not
// negative.
std::string TextoConSigno(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Square 5, X 120, Y -3, frame 0 gives " 5, 120,-3, 0"; Entero trims the blanks off again on
// reading.
std::string TextoFicha(const DatosFicha& f) {
    return TextoConSigno(f.Casilla) + "," + TextoConSigno(f.Posicion.X) + "," + TextoConSigno(f.Posicion.Y) + "," +
           TextoConSigno(f.Cuadro);
}

// No value tells the writer to delete the key.
std::optional<std::string> SiHay(bool hay, const std::string& texto) {
    return hay ? std::optional<std::string>(texto) : std::nullopt;
}

// True when the whole sprite fits: its corner is not negative and its far edges do not pass
// kAnchoTablero and kAltoTablero.
bool SpriteEnTablero(const DatosFicha& f, Punto tamaño) {
    return f.Posicion.X >= 0 && f.Posicion.Y >= 0 && f.Posicion.X <= kAnchoTablero - tamaño.X &&
           f.Posicion.Y <= kAltoTablero - tamaño.Y;
}

} // namespace

// With no "/", npos + 1 wraps to 0 and the whole name is the file part. "saves/game" becomes
// "saves/game.TSK", while "game." is refused.
bool ValidarNombreArchivo(std::string& nombre) {
    const std::size_t inicio = nombre.find_last_of('/') + 1;
    const std::string_view archivo = std::string_view(nombre).substr(inicio);
    if (archivo.empty() || archivo.front() == '.') return false;
    const std::size_t punto = archivo.find('.');
    if (punto == std::string_view::npos) {
        nombre += ".TSK";
        return true;
    }
    // Only the first "." is checked, so "a.b." is accepted.
    return inicio + punto + 1 != nombre.size();
}

std::vector<ValorPartida> ValoresPartida(const EstadoJuego& juego) {
    std::vector<ValorPartida> valores;
    for (int s = 1; s <= kCasillas; ++s) {
        const DatosCasilla& c = juego.Casillas[s];
        // Ownership is keyed on the count: a square whose count is 0 has its Col deleted even if
        // it had an owner.
        valores.push_back({kRecuadros, Clave("Col", s), SiHay(c.Cantidad > 0, std::to_string(c.Dueño))});
        if (c.Cantidad > 0) valores.push_back({kRecuadros, Clave("Can", s), std::to_string(c.Cantidad)});
    }
    for (int t = 0; t < kFichas; ++t) {
        const DatosFicha& f = juego.Fichas[t];
        // A record with square 0 or less has its key deleted, which LeerFicha reads back as not
        // drawn.
        valores.push_back({kPiezas, Clave("Pieza", t), SiHay(f.Casilla > 0, TextoFicha(f))});
    }
    for (int k = 1; k <= kSlotsMuralla; ++k) {
        const int jugador = juego.Barreras[k][1];
        valores.push_back({kMurallas, Clave(kNum, k), SiHay(jugador > 0, std::to_string(jugador))});
    }
    for (int p = 1; p <= kJugadores; ++p)
        valores.push_back({kSeccionJugadores, Clave(kNum, p), std::to_string(juego.TipoJugador[p])});
    valores.push_back({kFicha, kNum, std::to_string(juego.JugadorActual)});
    valores.push_back({kGanadores, kNum, std::to_string(juego.Ganadores)});
    return valores;
}

// Only FalloLectura is caught here; any other exception from `leer` passes to the caller.
std::string LeerPartida(const LectorPartida& leer, EstadoJuego& partida) {
    try {
        LeerTablas(leer, partida);
    } catch (const FalloLectura& fallo) {
        return fallo.motivo;
    }
    return ComprobarPartida(partida);
}

std::string ComprobarPartida(const EstadoJuego& juego) {
    // The state's own invariants come first, so their message wins over the checks below.
    if (std::string fallo = ComprobarInvariantes(juego); !fallo.empty()) return fallo;
    const int j = juego.JugadorActual;
    // JugadorActual is range-checked before it indexes TipoJugador.
    if (j < 1 || j > kJugadores || juego.TipoJugador[j] == kTipoNoJuega) return "the player to move has no seat";
    if (juego.Ganadores < 0 || juego.Ganadores > kJugadores) return "more winners than players";
    for (int t = 0; t < kFichas; ++t) {
        const DatosFicha& f = juego.Fichas[t];
        // The sprite's size depends on the record's player.
        if (f.Casilla > 0 && !SpriteEnTablero(f, kTamFicha[JugadorDeFicha(t)]))
            return "record " + std::to_string(t) + ": off the board";
    }
    return {};
}

void PrepararParaSeguir(EstadoJuego& juego) {
    // Steps back one seat, wrapping 1 to kJugadores: a saved 3 becomes 2, a saved 1 becomes
    // kJugadores.
    juego.JugadorActual = juego.JugadorActual == 1 ? kJugadores : juego.JugadorActual - 1;
    juego.TurnoExtra = false;
    juego.ValorDado = 5;
}

} // namespace tesk
