#include "Declaraciones.h"

#include <bit>
#include <cstdint>

namespace tesk {

void EstadoJuego::PrepararTablasFijas() {
    for (int k = 1; k <= kSlotsMuralla; ++k) Barreras[k][0] = kCasillasMuralla[k];
    Entradas = kEntradas;
    Esquinas = kEsquinas;
}

void AgregarPunto(std::array<PuntoRecorrido, kMaxPuntos>& puntos, int& numPuntos, float pos, int tipo) {
    if (numPuntos >= kMaxPuntos) return;
    puntos[numPuntos] = {pos, tipo};
    ++numPuntos;
}

namespace {

// The first bend k (1-12) of `esquinas` met by a step from c in direction d,
// or 0; both sides are compared in float precision.
constexpr int PrimeraEsquina(const std::array<float, 18>& esquinas, int c, int d) {
    const float fc = static_cast<float>(c);
    const float fd = static_cast<float>(d);
    for (int k = 1; k <= 12; ++k) {
        const float e = esquinas[k];
        if (fd * e < fd * fc + 1.0f && fd * (fc - e) < 0.5f) return k;
    }
    return 0;
}

// The bends never move, so the bend of every track square is worked out once,
// forward [0] and backward [1]. Squares off the track meet no bend.
constexpr auto kEsquinaPorCasilla = [] {
    std::array<std::array<int, kUltimaCasillaPista + 1>, 2> esquinas{};
    for (int c = 1; c <= kUltimaCasillaPista; ++c) {
        esquinas[0][c] = PrimeraEsquina(kEsquinas, c, 1);
        esquinas[1][c] = PrimeraEsquina(kEsquinas, c, -1);
    }
    return esquinas;
}();

// The first bend met by a step from c in direction d, or 0.
constexpr int BuscarEsquina(int c, int d) { return EsPista(c) ? kEsquinaPorCasilla[d < 0 ? 1 : 0][c] : 0; }

// The wall slot that stops `jugador` stepping forward from c, or 0.
int BuscarMurallaDelante(const EstadoJuego& juego, int jugador, int c) {
    const int k = SlotMuralla(c + 1);
    const int dueño = k != 0 ? juego.Barreras[k][1] : 0;
    return dueño >= 1 && dueño != jugador ? k : 0;
}

// The walls as they stand on the board.
struct MurallasEnPie {
    const EstadoJuego& juego;
    int jugador;
    int Delante(int c) const { return BuscarMurallaDelante(juego, jugador, c); }
};

// A board without walls, noting the wall slots (bit k for slot k) whose
// squares the walk looks at.
struct SinMurallas {
    unsigned Miradas = 0;
    constexpr int Delante(int c) {
        Miradas |= 1u << SlotMuralla(c + 1);
        return 0;
    }
};

// The turning points of a walk, written into the caller's list.
class ListaPuntos {
public:
    ListaPuntos(std::array<PuntoRecorrido, kMaxPuntos>& puntos, int numPuntos) : puntos_(puntos), numPuntos_(numPuntos) {}
    int Cantidad() const { return numPuntos_; }
    void Agregar(float pos, int tipo) { AgregarPunto(puntos_, numPuntos_, pos, tipo); }
    // Whether a square has a bend is as good as random, so the point is
    // written either way and only counted for a bend.
    void AgregarEsquina(const EstadoJuego& juego, int k) {
        if (numPuntos_ >= kMaxPuntos) return;
        puntos_[numPuntos_] = {juego.Esquinas[k], 4};
        numPuntos_ += k != 0 ? 1 : 0;
    }

private:
    std::array<PuntoRecorrido, kMaxPuntos>& puntos_;
    int numPuntos_;
};

// A look-ahead needs no points: nothing is written, and the bends are not
// even looked up.
struct SinPuntos {
    constexpr void Agregar(float, int) {}
    constexpr void AgregarEsquina(const EstadoJuego&, int) {}
};

template <class Puntos, class Murallas>
constexpr int Recorrer(const EstadoJuego& juego, int jugador, int casilla, Puntos& puntos, Murallas& murallas,
                       bool& bloqueado, bool& entraColumna) {
    const int pasos = juego.ValorDado;
    const int meta = CasillaMeta(jugador);
    const int entrada = juego.Entradas[jugador];
    int c = casilla;
    int d = 1;
    bool rebotado = false;
    for (int paso = 0; paso < pasos; ++paso) {
        if (c == meta) {
            puntos.Agregar(static_cast<float>(c) + 0.5f, 3);
            d = -1;
            c -= 1;
            continue;
        }
        if (c == entrada) {
            entraColumna = true;
            c = PrimeraCasillaColumna(jugador);
            puntos.Agregar(static_cast<float>(c), 1);
            continue;
        }
        puntos.AgregarEsquina(juego, BuscarEsquina(c, d));
        if (pasos < 6 && !rebotado) {
            if (const int k = murallas.Delante(c); k != 0) {
                puntos.Agregar(static_cast<float>(juego.Barreras[k][0] + c) / 2.0f, 3);
                bloqueado = true;
                rebotado = true;
                d = -d;
                continue;
            }
        }
        if (d == -1) {
            c -= 1;
        } else if (c <= kUltimaCasillaPista) {
            c = c == kUltimaCasillaPista ? 1 : c + 1;
        } else {
            c += 1;
        }
    }
    return c;
}

// Where a walk ends on a board without walls, and whether it turns into the
// home column, for every player, start square on the track or in a column,
// and throw; with the wall slots it looks at on its way. A wall changes the
// walk only if it stands on one of those, so every other walk is read here.
struct Libre {
    std::uint8_t Destino = 0;
    bool EntraColumna = false;
    std::uint16_t Miradas = 0;
};
using TablaLibres = std::array<std::array<std::array<Libre, 7>, kUltimaCasillaColumna + 1>, kJugadores + 1>;

constexpr TablaLibres kLibres = [] {
    TablaLibres libres{};
    EstadoJuego juego;
    juego.Entradas = kEntradas;
    for (int p = 1; p <= kJugadores; ++p) {
        for (int c = 1; c <= kUltimaCasillaColumna; ++c) {
            for (int d = 0; d <= 6; ++d) {
                juego.ValorDado = d;
                SinPuntos ninguno;
                SinMurallas ninguna;
                bool bloqueado = false;
                Libre& libre = libres[p][c][d];
                libre.Destino = static_cast<std::uint8_t>(Recorrer(juego, p, c, ninguno, ninguna, bloqueado, libre.EntraColumna));
                libre.Miradas = static_cast<std::uint16_t>(ninguna.Miradas & ~1u);
            }
        }
    }
    return libres;
}();

// The wall-free walk, when the board's walls cannot change it, or null.
const Libre* BuscarLibre(const EstadoJuego& juego, int jugador, int casilla) {
    const int d = juego.ValorDado;
    if (jugador < 1 || jugador > kJugadores || casilla < 1 || casilla > kUltimaCasillaColumna || d < 0 || d > 6 ||
        juego.Entradas[jugador] != kEntradas[jugador])
        return nullptr;
    const Libre& libre = kLibres[jugador][casilla][d];
    for (unsigned m = libre.Miradas; m != 0; m &= m - 1) {
        const int dueño = juego.Barreras[std::countr_zero(m)][1];
        if (dueño >= 1 && dueño != jugador) return nullptr;
    }
    return &libre;
}

} // namespace

int CalcularRecorrido(const EstadoJuego& juego, int jugador, int casilla,
                      std::array<PuntoRecorrido, kMaxPuntos>& puntos, int& numPuntos,
                      bool& bloqueado, bool& entraColumna) {
    ListaPuntos lista(puntos, numPuntos);
    MurallasEnPie murallas{juego, jugador};
    const int destino = Recorrer(juego, jugador, casilla, lista, murallas, bloqueado, entraColumna);
    numPuntos = lista.Cantidad();
    return destino;
}

int CalcularDestino(const EstadoJuego& juego, int jugador, int casilla, bool& bloqueado, bool& entraColumna) {
    if (const Libre* libre = BuscarLibre(juego, jugador, casilla)) {
        entraColumna = entraColumna || libre->EntraColumna;
        return libre->Destino;
    }
    SinPuntos ninguno;
    MurallasEnPie murallas{juego, jugador};
    return Recorrer(juego, jugador, casilla, ninguno, murallas, bloqueado, entraColumna);
}

} // namespace tesk
