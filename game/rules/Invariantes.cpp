#include "Invariantes.h"

namespace tesk {

namespace {

std::string Casilla(int s) { return "square " + std::to_string(s); }

std::string ComprobarCasillas(const EstadoJuego& juego) {
    for (int s = 1; s <= kCasillas; ++s) {
        const DatosCasilla& c = juego.Casillas[s];
        if ((c.Cantidad == 0) != (c.Dueño == 0)) return Casilla(s) + ": count and owner disagree";
        if (c.Cantidad < 0 || c.Cantidad > 4 || c.Dueño < 0 || c.Dueño > kJugadores) return Casilla(s) + ": out of range";
        if (EsCasa(s) && c.Cantidad > 1) return Casilla(s) + ": more than one token in a nest square";
    }
    return {};
}

std::string ComprobarTotales(const EstadoJuego& juego) {
    for (int p = 1; p <= kJugadores; ++p) {
        int total = 0;
        for (int s = 1; s <= kCasillas; ++s) {
            if (juego.Casillas[s].Dueño == p) total += juego.Casillas[s].Cantidad;
        }
        const bool sentado = juego.TipoJugador[p] != kTipoNoJuega;
        if ((sentado && total != 4) || (total != 0 && total != 4)) {
            return "player " + std::to_string(p) + " has " + std::to_string(total) + " tokens";
        }
    }
    return {};
}

std::string ComprobarRegistros(const EstadoJuego& juego) {
    for (int s = 1; s <= kCasillas; ++s) {
        const DatosCasilla& c = juego.Casillas[s];
        int registros = 0;
        for (int t = 0; t < kFichas; ++t) {
            if (juego.Fichas[t].Casilla != s) continue;
            if (JugadorDeFicha(t) != c.Dueño) return Casilla(s) + ": record of a player who is not there";
            ++registros;
        }
        const bool meta = c.Dueño != 0 && s == CasillaMeta(c.Dueño);
        const int esperados = (c.Cantidad > 0 && !meta) ? 1 : 0;
        if (registros != esperados) return Casilla(s) + ": " + std::to_string(registros) + " records shown";
    }
    return {};
}

std::string ComprobarMurallas(const EstadoJuego& juego) {
    for (int k = 1; k <= kSlotsMuralla; ++k) {
        const int p = juego.Barreras[k][1];
        const int s = juego.Barreras[k][0];
        if (juego.Casillas[s].Cantidad >= 2 && p != juego.Casillas[s].Dueño) return "two tokens on " + Casilla(s) + " without their wall";
        if (p == 0) continue;
        if (juego.Casillas[s].Dueño != p || juego.Casillas[s].Cantidad < 2) return "wall on " + Casilla(s) + " without two tokens";
        for (int t = PrimeraFicha(p); t < PrimeraFicha(p) + 4; ++t) {
            const DatosFicha& f = juego.Fichas[t];
            if (f.Casilla == s && (f.Cuadro < 4 || f.Cuadro > 7)) return "wall on " + Casilla(s) + " not in the wall pose";
        }
    }
    return {};
}

} // namespace

std::string ComprobarInvariantes(const EstadoJuego& juego) {
    for (auto comprobar : {ComprobarCasillas, ComprobarTotales, ComprobarRegistros, ComprobarMurallas}) {
        if (std::string fallo = comprobar(juego); !fallo.empty()) return fallo;
    }
    return {};
}

} // namespace tesk
