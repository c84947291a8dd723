#include "Auto.h"
#include "SinSalto.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace tesk {

namespace {

// The player whose exit square `casilla` is, or 0.
constexpr int JugadorDeSalida(int casilla) {
    const int p = (casilla + 12) / 17;
    return p >= 1 && p <= kJugadores && CasillaSalida(p) == casilla ? p : 0;
}

// The squares a token of `jugador` standing on track square e reaches with a
// throw of up to `pasos` squares: those ahead of it, not past its entry while
// it is short of it; and, for the players whose route goes on past 68, the
// first squares of the track as far as 5 past e.
struct Alcance {
    int Desde = 0;
    int Hasta = -1;
    int VueltaHasta = 0;
    // Where tokens stand is as good as random, so no branch here.
    constexpr bool Contiene(int s) const { return ((s >= Desde) & (s <= Hasta)) | (s <= VueltaHasta); }
};

constexpr Alcance Alcanza(int jugador, int e, int entrada, int pasos) {
    return {e + 1, e < entrada ? std::min(e + pasos, entrada - 1) : e + pasos, jugador >= 2 ? e - 63 : 0};
}

constexpr void Agregar(ConjuntoCasillas& casillas, const Alcance& alcance) {
    casillas.Agregar(alcance.Desde, alcance.Hasta);
    casillas.Agregar(1, alcance.VueltaHasta);
}

bool MismasEntradas(const std::array<int, kJugadores + 1>& entradas) {
    return std::memcmp(&entradas[1], &kEntradas[1], kJugadores * sizeof(int)) == 0;
}

// The squares a token reaches with a throw of up to five or six, for every
// player and square of the board over the fixed entries ([0] for five, [1]
// for six); nothing for a square off the track. A row has 128 entries, so
// that masking a square keeps it inside the table.
constexpr unsigned kMascaraCasillas = 127;
static_assert(kCasillas <= kMascaraCasillas);
using TablaAlcances = std::array<std::array<ConjuntoCasillas, kMascaraCasillas + 1>, kJugadores + 1>;
constexpr std::array<TablaAlcances, 2> kAlcances = [] {
    std::array<TablaAlcances, 2> tablas{};
    for (int pasos = 5; pasos <= 6; ++pasos) {
        for (int p = 1; p <= kJugadores; ++p) {
            for (int e = 1; e <= kUltimaCasillaPista; ++e) Agregar(tablas[pasos - 5][p][e], Alcanza(p, e, kEntradas[p], pasos));
        }
    }
    return tablas;
}();

// The squares threatened by the enemy tokens: `de(p, enemigo, e)` for each
// record of each player p, on its square e, `enemigo` telling whether p
// threatens `jugador` at all.
template <class De> ConjuntoCasillas JuntarAmenazas(const EstadoJuego& juego, int jugador, De de) {
    ConjuntoCasillas amenazadas;
    for (int p = 1; p <= kJugadores; ++p) {
        const bool enemigo = (p != jugador) & (juego.TipoJugador[p] != kTipoNoJuega);
        for (int t = PrimeraFicha(p); t < PrimeraFicha(p) + 4; ++t) amenazadas.Unir(de(p, enemigo, juego.Fichas[t].Casilla));
    }
    return amenazadas;
}

// n / 2 with a half going to the even neighbour.
int MitadRedondeada(int n) {
    const int q = n / 2;
    return (n % 2 == 0 || q % 2 == 0) ? q : q + 1;
}

} // namespace

int Auto::DecidirJugada(int jugador, int caso, int ficha) const {
    switch (caso) {
    case kModoSacar: return DecidirSacar(jugador);
    case kModoElegir: return DecidirFicha(jugador);
    case kModoCuantas: return CalcularCuantasMover(jugador, ficha);
    default: return 0;
    }
}

bool Auto::OcupadaPorOtro(int casilla, int jugador) const {
    const int dueño = juego_.Casillas[casilla].Dueño;
    return (dueño > 0) & (dueño != jugador);
}

bool Auto::EsEnemigo(int p, int jugador) const {
    return (p != jugador) & (juego_.TipoJugador[p] != kTipoNoJuega);
}

// Player p's entry square lies between squares a and b: one is at least it,
// the other below it.
bool Auto::EntradaEntre(int p, int a, int b) const {
    const int e = juego_.Entradas[p];
    return (a >= e) != (b >= e);
}

// From `casilla` the throw turns into the home column, or lands on the
// player's last track square with a 6.
bool Auto::EntraOLlegaAEntrada(int jugador, int casilla) const {
    const int g = juego_.Entradas[jugador] - casilla;
    const int d = juego_.ValorDado;
    return ((g >= 1) & (g < d)) | ((g == d) & (d == 6));
}

Auto::FichasEnemigas Auto::BuscarFichasEnemigas(int jugador) const {
    FichasEnemigas enemigas;
    int n = 0;
    for (int p = 1; p <= kJugadores; ++p) {
        if (!EsEnemigo(p, jugador)) continue;
        for (int t = PrimeraFicha(p); t < PrimeraFicha(p) + 4; ++t) {
            // Every record is written and only those on the track are kept:
            // where a token stands is as good as random, so no branch on it.
            const int s = juego_.Fichas[t].Casilla;
            enemigas.Fichas[n] = {p, s};
            n += EsPista(s) ? 1 : 0;
        }
    }
    enemigas.Cantidad = n;
    return enemigas;
}

int Auto::DecidirSacar(int jugador) const {
    const int d = juego_.ValorDado;
    // Where the tokens stand is as good as random: the four are looked at
    // without a branch, and the answers read after.
    int enPista = 0;
    bool entra = false;
    bool captura = false;
    for (int t = PrimeraFicha(jugador); t < PrimeraFicha(jugador) + 4; ++t) {
        const int s = juego_.Fichas[t].Casilla;
        const bool pista = EsPista(s);
        enPista += pista ? 1 : 0;
        entra |= pista & EntraOLlegaAEntrada(jugador, s);
        captura |= pista & OcupadaPorOtro((s + d - 1) % kUltimaCasillaPista + 1, jugador);
    }
    if (entra) return 0;
    if (OcupadaPorOtro(CasillaSalida(jugador), jugador)) return 1;

    bool hayEnemigo = false;
    for (int p = 1; p <= kJugadores; ++p) hayEnemigo = hayEnemigo || EsEnemigo(p, jugador);
    if (hayEnemigo && captura) return 0;
    if (enPista < 2) return 1;
    return d == 1 ? 1 : 0;
}

Auto::Analisis Auto::Analizar(int jugador) const {
    Analisis a;
    for (int k = 0; k < 4; ++k) {
        const int s = juego_.Fichas[PrimeraFicha(jugador) + k].Casilla;
        DatosCandidata& c = a.c[k];
        c = {};
        c.EnPista = EsPista(s);
        c.EnColumna = EsColumna(s);
        if (!c.Candidata()) continue;
        c.Casilla = s;
        // A token in the home column neither enters it nor meets a wall or a
        // capture.
        if (c.EnColumna) continue;
        c.Destino = CalcularDestino(juego_, jugador, s, c.Bloqueado, c.EntraColumna);
        const int muralla = SlotMuralla(s);
        c.EnMuralla = (muralla != 0) & (juego_.Barreras[muralla][1] == jugador);
    }
    a.NumCapturas = 0;
    for (int k = 0; k < 4; ++k) {
        const bool captura = a.c[k].EnPista & OcupadaPorOtro(a.c[k].Destino, jugador);
        a.Capturas[k] = captura ? a.c[k].Destino : 0;
        a.NumCapturas += captura ? 1 : 0;
        a.Valor[k] = 0;
        a.Peligro[k] = 0;
    }
    return a;
}

ConjuntoCasillas Auto::CasillasAlcanzadas(int jugador, int pasos) const {
    if (MismasEntradas(juego_.Entradas)) {
        // Every record is joined without a test: row 0, for no player, is
        // empty, and so is the set of a square off the track. A record
        // stands on a square 0-116; the mask keeps any other in the table.
        const TablaAlcances& alcances = kAlcances[pasos - 5];
        return JuntarAmenazas(juego_, jugador, [&](int p, bool enemigo, int e) {
            return alcances[ElegirSinSalto(enemigo, p, 0)][static_cast<unsigned>(e) & kMascaraCasillas];
        });
    }
    return JuntarAmenazas(juego_, jugador, [&](int p, bool enemigo, int e) {
        ConjuntoCasillas casillas;
        if (enemigo && EsPista(e)) Agregar(casillas, Alcanza(p, e, juego_.Entradas[p], pasos));
        return casillas;
    });
}

void Auto::PasarAmenazas(int jugador, Analisis& a) const {
    auto valorar = [&](int e, int n) {
        for (int c = 0; c < 4; ++c) {
            if (a.Capturas[c] == e) a.Valor[c] += n;
        }
    };
    const ConjuntoCasillas amenazadas = CasillasAlcanzadas(jugador, 6);
    for (int k = 0; k < 4; ++k) {
        const DatosCandidata& c = a.c[k];
        // Every threat sets the same Peligro; worked out without a branch.
        const bool enPeligro = c.EnPista & !c.EnMuralla & amenazadas.Contiene(c.Casilla);
        a.Peligro[k] = ElegirSinSalto(enPeligro, N(c.Casilla), a.Peligro[k]);
    }
    if (a.NumCapturas == 0) return;
    const FichasEnemigas enemigas = BuscarFichasEnemigas(jugador);
    for (int k = 0; k < 4; ++k) {
        const DatosCandidata& c = a.c[k];
        if (!c.EnPista || c.EnMuralla) continue;
        const int m = c.Casilla;
        const int n = N(m);
        for (const FichaEnemiga& f : enemigas) {
            const int e = f.Casilla;
            const bool cuenta = (e >= 63 && m <= 6) ? f.Jugador >= 2 && m - e + 68 <= 5 : !EntradaEntre(f.Jugador, m, e);
            if (cuenta) valorar(e, n);
        }
    }
}

int Auto::ElegirPorPrioridad(Analisis& a, int jugador) const {
    const DatosCandidata* c = a.c;
    auto primera = [&](auto cumple) {
        for (int k = 0; k < 4; ++k) {
            if (c[k].Candidata() && cumple(k)) return k;
        }
        return -1;
    };
    // The greatest value above 0, the first on ties.
    auto mayor = [&](const int* valores) {
        int mejor = -1;
        int mejorValor = 0;
        for (int k = 0; k < 4; ++k) {
            const bool supera = valores[k] > mejorValor;
            mejor = supera ? k : mejor;
            mejorValor = supera ? valores[k] : mejorValor;
        }
        return mejor;
    };

    // 1. Into the home column, the bigger stack first.
    int elegida = -1;
    for (int k = 0; k < 4; ++k) {
        if (c[k].EntraColumna && (elegida < 0 || N(c[k].Casilla) > N(c[elegida].Casilla))) elegida = k;
    }
    if (elegida >= 0) return elegida;
    // 2. The only capture.
    if (a.NumCapturas == 1) return primera([&](int k) { return a.Capturas[k] != 0; });
    // 3. The threat pass, which only the rules from here on read.
    PasarAmenazas(jugador, a);
    // 4. The best capture; without a capture no token has a value.
    if (a.NumCapturas > 0) {
        if (int k = mayor(a.Valor); k >= 0) return k;
    }
    // 5. Several captures: a threatened capturer first.
    if (a.NumCapturas >= 2) {
        if (int k = primera([&](int j) { return a.Capturas[j] != 0 && a.Peligro[j] > 0; }); k >= 0) return k;
        return primera([&](int j) { return a.Capturas[j] != 0; });
    }
    // 6. Escape the biggest threat.
    if (int k = mayor(a.Peligro); k >= 0) return k;
    // 7. Off another player's exit square.
    if (int k = primera([&](int j) {
            const int p = JugadorDeSalida(c[j].Casilla);
            return p != 0 && p != jugador;
        });
        k >= 0)
        return k;
    // 8. A walk that does not bounce.
    if (int k = primera([&](int j) { return c[j].EnPista && !c[j].Bloqueado; }); k >= 0) return k;
    // 9. A big stack that gets somewhere.
    if (int k = primera([&](int j) { return c[j].EnPista && c[j].Destino != c[j].Casilla && N(c[j].Casilla) > 2; }); k >= 0)
        return k;
    // 10. Not out of a wall.
    if (int k = primera([&](int j) { return c[j].EnPista && !c[j].EnMuralla; }); k >= 0) return k;
    // 11. Onto another token in the home column.
    if (int k = primera([&](int j) {
            if (!c[j].EnColumna) return false;
            bool bloqueado = false;
            bool entra = false;
            const int destino = CalcularDestino(juego_, jugador, c[j].Casilla, bloqueado, entra);
            for (int o = 0; o < 4; ++o) {
                if (o != j && c[o].EnColumna && c[o].Casilla == destino) return true;
            }
            return false;
        });
        k >= 0)
        return k;
    // 12. Any.
    return primera([](int) { return true; });
}

int Auto::DecidirFicha(int jugador) const {
    Analisis a = Analizar(jugador);
    const int k = ElegirPorPrioridad(a, jugador);
    return PrimeraFicha(jugador) + (k < 0 ? 0 : k);
}

int Auto::CalcularCuantasMover(int jugador, int ficha) const {
    const int s = juego_.Fichas[ficha].Casilla;
    const int n = N(s);
    if (EntraOLlegaAEntrada(jugador, s)) return n;
    bool bloqueado = false;
    bool entra = false;
    const int destino = CalcularDestino(juego_, jugador, s, bloqueado, entra);
    // A landing square an enemy reaches with five keeps half the stack back.
    if (CasillasAlcanzadas(jugador, 5).Contiene(destino)) return MitadRedondeada(n);
    return (n == 3 || n == 4) ? MitadRedondeada(n) : n;
}

} // namespace tesk
