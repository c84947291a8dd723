/*
 * Checks the game state against the rules its tables must keep, and returns the first broken rule
 * as text, or an empty string when all hold. ComprobarInvariantes runs six checks in a fixed order
 * and stops at the first message: seats and wall owners, each square's count and owner, each
 * team's total, each drawn record's frame, the records shown on each square, and the walls. The
 * first two checks bound the seat types, wall owners and square owners, so the later checks can
 * look tables up by them.
 */
#include "Invariantes.h"

namespace tesk {

namespace {

std::string Casilla(int s) { return "square " + std::to_string(s); }
std::string Registro(int t) { return "record " + std::to_string(t); }

// The team whose home column or nest holds square s (69-116).
int DueñoDeZona(int s) { return EsCasa(s) ? (s - PrimeraCasillaCasa(1)) / 4 + 1 : (s - PrimeraCasillaColumna(1)) / 8 + 1; }

// A square has a wall of p only when it has a wall slot (SlotMuralla gives 0 otherwise) and that
// slot's owner entry is p.
bool TieneMuralla(const EstadoJuego& juego, int s, int p) {
    const int k = SlotMuralla(s);
    return k != 0 && juego.Barreras[k][1] == p;
}

std::string ComprobarAsientos(const EstadoJuego& juego) {
    for (int p = 1; p <= kJugadores; ++p) {
        const int tipo = juego.TipoJugador[p];
        if (tipo != kTipoNoJuega && tipo != kTipoComputadora && tipo != kTipoHumano)
            return "player " + std::to_string(p) + ": no such seat";
    }
    for (int k = 1; k <= kSlotsMuralla; ++k) {
        // Owner 0 means the slot has no wall.
        if (juego.Barreras[k][1] < 0 || juego.Barreras[k][1] > kJugadores) return "wall slot " + std::to_string(k) + ": no such player";
    }
    return {};
}

// Each drawn record stands on a square of the board in the pose of that
// square: the nest pose in a nest, the wall pose exactly on its team's wall.
std::string ComprobarPoses(const EstadoJuego& juego) {
    for (int t = 0; t < kFichas; ++t) {
        const DatosFicha& f = juego.Fichas[t];
        if (f.Casilla < 0 || f.Casilla > kCasillas) return Registro(t) + ": no such square";
        // Casilla 0 is a record that is not drawn, so it has no frame to check.
        if (f.Casilla == 0) continue;
        if (f.Cuadro < 0 || f.Cuadro >= kCuadrosFicha) return Registro(t) + ": no such frame";
        if (EsCasa(f.Casilla) != (f.Cuadro == kCuadroEnCasa)) return Registro(t) + ": nest pose off its nest";
        // Frames 4 to 7 are the wall poses: MarcarFicha moves a record between frame n and frame n
        // + 4.
        const bool poseMuralla = f.Cuadro >= 4 && f.Cuadro <= 7;
        if (poseMuralla && !TieneMuralla(juego, f.Casilla, JugadorDeFicha(t))) return Registro(t) + ": wall pose without a wall";
    }
    return {};
}

std::string ComprobarCasillas(const EstadoJuego& juego) {
    for (int s = 1; s <= kCasillas; ++s) {
        const DatosCasilla& c = juego.Casillas[s];
        // An empty square has no owner, and an owned square holds at least one token.
        if ((c.Cantidad == 0) != (c.Dueño == 0)) return Casilla(s) + ": count and owner disagree";
        if (c.Cantidad < 0 || c.Cantidad > 4 || c.Dueño < 0 || c.Dueño > kJugadores) return Casilla(s) + ": out of range";
        if (EsCasa(s) && c.Cantidad > 1) return Casilla(s) + ": more than one token in a nest square";
        // Track squares may hold any team; a column or nest square may hold only the team
        // DueñoDeZona gives it.
        if (c.Dueño != 0 && !EsPista(s) && c.Dueño != DueñoDeZona(s)) return Casilla(s) + ": in another team's column or nest";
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
        // A seated team must have all four tokens on the square tables, and an unseated one none
        // or four; for example, a seated team counting 3 fails here.
        if ((sentado && total != 4) || (total != 0 && total != 4)) {
            return "player " + std::to_string(p) + " has " + std::to_string(total) + " tokens";
        }
        // A team leaves its seat only when its fourth token reaches the goal.
        if (!sentado && total != 0 && juego.Casillas[CasillaMeta(p)].Cantidad != 4) {
            return "player " + std::to_string(p) + " has tokens but no seat";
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
        // A square with tokens shows exactly one record, except its owner's goal square, which
        // shows none. Any record shown on a square must belong to the square's owner.
        const int esperados = (c.Cantidad > 0 && !meta) ? 1 : 0;
        if (registros != esperados) return Casilla(s) + ": " + std::to_string(registros) + " records shown";
    }
    return {};
}

std::string ComprobarMurallas(const EstadoJuego& juego) {
    for (int k = 1; k <= kSlotsMuralla; ++k) {
        const int p = juego.Barreras[k][1];
        const int s = juego.Barreras[k][0];
        // Two or more tokens on a wall slot's square must be that slot's wall. A wall needs at
        // least two of its owner's tokens under it, and the owner's records there must be in a
        // wall pose.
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
    for (auto comprobar : {ComprobarAsientos, ComprobarCasillas, ComprobarTotales, ComprobarPoses, ComprobarRegistros,
                           ComprobarMurallas}) {
        if (std::string fallo = comprobar(juego); !fallo.empty()) return fallo;
    }
    return {};
}

} // namespace tesk
