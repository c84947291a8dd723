#include "Declaraciones.h"

#include <bit>
#include <cstdint>

namespace tesk {

void EstadoJuego::PrepararTablasFijas() {
    for (int k = 1; k <= kSlotsMuralla; ++k) Barreras[k][0] = kCasillasMuralla[k];
    Entradas = kEntradas;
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
    constexpr ListaPuntos(std::array<PuntoRecorrido, kMaxPuntos>& puntos, int numPuntos)
        : puntos_(puntos), numPuntos_(numPuntos) {}
    constexpr int Cantidad() const { return numPuntos_; }
    constexpr void Agregar(float pos, int tipo) { AgregarPunto(puntos_, numPuntos_, pos, tipo); }
    // Whether a square has a bend is as good as random, so the point is
    // written either way and only counted for a bend. The bends never move:
    // the fixed table that finds them also places them.
    constexpr void AgregarEsquina(int k) {
        if (numPuntos_ >= kMaxPuntos) return;
        puntos_[numPuntos_] = {kEsquinas[k], 4};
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
    constexpr void AgregarEsquina(int) {}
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
        puntos.AgregarEsquina(BuscarEsquina(c, d));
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

// Where a walk ends on a board without walls, whether it turns into the home
// column, and its turning points, for every player, start square on the
// track or in a column, and throw; with the wall slots it looks at on its
// way. A wall changes the walk only if it stands on one of those, so every
// other walk is read from here.
struct Libre {
    std::uint8_t Destino = 0;
    bool EntraColumna = false;
    std::uint16_t Miradas = 0;
};
// A walk's turning points are read only for the walk a token makes, so they
// are kept apart from the look-ahead's small entries, in eight bytes: every
// point lies on a square or halfway between two, so it is kept in half
// squares, with its kind. A walk with more points than these hold is not
// kept (-1) and is walked.
struct PuntosLibres {
    struct Punto {
        std::uint8_t MediasCasillas = 0;
        std::uint8_t Tipo = 0;
        constexpr PuntoRecorrido Recorrido() const { return {MediasCasillas / 2.0f, Tipo}; }
    };
    std::array<Punto, 3> Puntos{};
    std::int8_t Cantidad = 0;
};
template <class T> using PorRecorrido = std::array<std::array<std::array<T, 7>, kUltimaCasillaColumna + 1>, kJugadores + 1>;

template <class T, class Anotar> constexpr PorRecorrido<T> RecorrerSinMurallas(Anotar anotar) {
    PorRecorrido<T> tabla{};
    EstadoJuego juego;
    juego.Entradas = kEntradas;
    for (int p = 1; p <= kJugadores; ++p) {
        for (int c = 1; c <= kUltimaCasillaColumna; ++c) {
            for (int d = 0; d <= 6; ++d) {
                juego.ValorDado = d;
                std::array<PuntoRecorrido, kMaxPuntos> puntos{};
                ListaPuntos lista(puntos, 0);
                SinMurallas ninguna;
                bool bloqueado = false;
                bool entraColumna = false;
                const int destino = Recorrer(juego, p, c, lista, ninguna, bloqueado, entraColumna);
                anotar(tabla[p][c][d], destino, entraColumna, ninguna.Miradas & ~1u, puntos, lista.Cantidad());
            }
        }
    }
    return tabla;
}

constexpr PorRecorrido<Libre> kLibres = RecorrerSinMurallas<Libre>(
    [](Libre& libre, int destino, bool entraColumna, unsigned miradas, const auto&, int) {
        libre = {static_cast<std::uint8_t>(destino), entraColumna, static_cast<std::uint16_t>(miradas)};
    });

constexpr PorRecorrido<PuntosLibres> kPuntosLibres = RecorrerSinMurallas<PuntosLibres>(
    [](PuntosLibres& libres, int, bool, unsigned, const auto& puntos, int cantidad) {
        if (cantidad > static_cast<int>(libres.Puntos.size())) {
            libres.Cantidad = -1;
            return;
        }
        for (int i = 0; i < cantidad; ++i) {
            const float medias = puntos[i].Pos * 2.0f;
            const auto entero = static_cast<std::uint8_t>(medias);
            if (entero != medias || puntos[i].Tipo < 0 || puntos[i].Tipo > 255) throw "a point the table cannot hold";
            libres.Puntos[i] = {entero, static_cast<std::uint8_t>(puntos[i].Tipo)};
        }
        libres.Cantidad = static_cast<std::int8_t>(cantidad);
    });

// Appends a walk's points. How many there are is as good as random: where
// the list has room for all three, all three are written and only the
// walk's are counted.
void AgregarPuntos(std::array<PuntoRecorrido, kMaxPuntos>& puntos, int& numPuntos, const PuntosLibres& libres) {
    if (numPuntos >= 0 && numPuntos + static_cast<int>(libres.Puntos.size()) <= kMaxPuntos) {
        for (std::size_t i = 0; i < libres.Puntos.size(); ++i) puntos[numPuntos + i] = libres.Puntos[i].Recorrido();
        numPuntos += libres.Cantidad;
        return;
    }
    for (int i = 0; i < libres.Cantidad; ++i) {
        const PuntoRecorrido punto = libres.Puntos[i].Recorrido();
        AgregarPunto(puntos, numPuntos, punto.Pos, punto.Tipo);
    }
}

// Whether the walk is in the tables: a player, a square and a throw they
// hold, over the fixed entries.
bool EnTablas(const EstadoJuego& juego, int jugador, int casilla) {
    const int d = juego.ValorDado;
    return jugador >= 1 && jugador <= kJugadores && casilla >= 1 && casilla <= kUltimaCasillaColumna && d >= 0 &&
           d <= 6 && juego.Entradas[jugador] == kEntradas[jugador];
}

// The wall-free walk, when it is in the tables and the board's walls cannot
// change it, or null.
const Libre* BuscarLibre(const EstadoJuego& juego, int jugador, int casilla) {
    if (!EnTablas(juego, jugador, casilla)) return nullptr;
    const Libre& libre = kLibres[jugador][casilla][juego.ValorDado];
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
    if (const Libre* libre = BuscarLibre(juego, jugador, casilla)) {
        const PuntosLibres& libres = kPuntosLibres[jugador][casilla][juego.ValorDado];
        if (libres.Cantidad >= 0) {
            AgregarPuntos(puntos, numPuntos, libres);
            entraColumna = entraColumna || libre->EntraColumna;
            return libre->Destino;
        }
    }
    return CalcularRecorridoPasoAPaso(juego, jugador, casilla, puntos, numPuntos, bloqueado, entraColumna);
}

int CalcularRecorridoPasoAPaso(const EstadoJuego& juego, int jugador, int casilla,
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
