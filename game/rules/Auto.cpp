#include "Auto.h"

#include <algorithm>

namespace tesk {

namespace {

// The player whose exit square `casilla` is, or 0.
constexpr int JugadorDeSalida(int casilla) {
    const int p = (casilla + 12) / 17;
    return p >= 1 && p <= kJugadores && CasillaSalida(p) == casilla ? p : 0;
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
    return dueño > 0 && dueño != jugador;
}

bool Auto::EsEnemigo(int p, int jugador) const {
    return p != jugador && juego_.TipoJugador[p] != kTipoNoJuega;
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
    return (g >= 1 && g < d) || (g == d && d == 6);
}

Auto::Alcance Auto::Alcanza(const FichaEnemiga& f, int pasos) const {
    const int e = f.Casilla;
    const int entrada = juego_.Entradas[f.Jugador];
    return {e + 1, e < entrada ? std::min(e + pasos, entrada - 1) : e + pasos, f.Jugador >= 2 ? e - 63 : 0};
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
    int enPista = 0;
    for (int t = PrimeraFicha(jugador); t < PrimeraFicha(jugador) + 4; ++t) {
        const int s = juego_.Fichas[t].Casilla;
        if (!EsPista(s)) continue;
        ++enPista;
        if (EntraOLlegaAEntrada(jugador, s)) return 0;
    }
    if (OcupadaPorOtro(CasillaSalida(jugador), jugador)) return 1;

    bool hayEnemigo = false;
    for (int p = 1; p <= kJugadores; ++p) hayEnemigo = hayEnemigo || EsEnemigo(p, jugador);
    if (hayEnemigo) {
        for (int t = PrimeraFicha(jugador); t < PrimeraFicha(jugador) + 4; ++t) {
            const int s = juego_.Fichas[t].Casilla;
            if (EsPista(s) && OcupadaPorOtro((s + d - 1) % kUltimaCasillaPista + 1, jugador)) return 0;
        }
    }
    if (enPista < 2) return 1;
    return d == 1 ? 1 : 0;
}

Auto::Analisis Auto::Analizar(int jugador) const {
    Analisis a;
    for (int k = 0; k < 4; ++k) {
        const int s = juego_.Fichas[PrimeraFicha(jugador) + k].Casilla;
        DatosCandidata& c = a.c[k];
        c.EnPista = EsPista(s);
        c.EnColumna = EsColumna(s);
        if (!c.Candidata()) continue;
        c.Casilla = s;
        c.Destino = CalcularDestino(juego_, jugador, s, c.Bloqueado, c.EntraColumna);
        const int muralla = SlotMuralla(s);
        c.EnMuralla = muralla != 0 && juego_.Barreras[muralla][1] == jugador;
    }
    for (int k = 0; k < 4; ++k) {
        if (a.c[k].EnPista && OcupadaPorOtro(a.c[k].Destino, jugador)) {
            a.Capturas[k] = a.c[k].Destino;
            ++a.NumCapturas;
        }
    }
    return a;
}

void Auto::PasarAmenazas(int jugador, Analisis& a) const {
    auto valorar = [&](int e, int n) {
        for (int c = 0; c < 4; ++c) {
            if (a.Capturas[c] == e) a.Valor[c] += n;
        }
    };
    const FichasEnemigas enemigas = BuscarFichasEnemigas(jugador);
    // Where each enemy reaches is the same for all four tokens.
    std::array<Alcance, kFichas> alcances;
    for (int i = 0; i < enemigas.Cantidad; ++i) alcances[i] = Alcanza(enemigas.Fichas[i], 6);
    for (int k = 0; k < 4; ++k) {
        if (!a.c[k].EnPista || a.c[k].EnMuralla) continue;
        const int m = a.c[k].Casilla;
        const int n = N(m);
        // Every threat sets the same Peligro, so they are only collected.
        bool amenazada = false;
        for (int i = 0; i < enemigas.Cantidad; ++i) amenazada |= alcances[i].Contiene(m);
        if (amenazada) a.Peligro[k] = n;
        if (a.NumCapturas == 0) continue;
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
    // 4. The best capture.
    if (int k = mayor(a.Valor); k >= 0) return k;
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
            for (int o = 0; o < 4; ++o) {
                if (o != j && c[o].EnColumna && c[o].Casilla == c[j].Destino) return true;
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

bool Auto::DestinoAmenazado(int jugador, int destino) const {
    for (const FichaEnemiga& f : BuscarFichasEnemigas(jugador)) {
        if (Alcanza(f, 5).Contiene(destino)) return true;
    }
    return false;
}

int Auto::CalcularCuantasMover(int jugador, int ficha) const {
    const int s = juego_.Fichas[ficha].Casilla;
    const int n = N(s);
    if (EntraOLlegaAEntrada(jugador, s)) return n;
    bool bloqueado = false;
    bool entra = false;
    const int destino = CalcularDestino(juego_, jugador, s, bloqueado, entra);
    if (DestinoAmenazado(jugador, destino)) return MitadRedondeada(n);
    return (n == 3 || n == 4) ? MitadRedondeada(n) : n;
}

} // namespace tesk
