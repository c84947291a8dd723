#include "Declaraciones.h"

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

// The first bend met by a step from c in direction d, or 0.
int BuscarEsquina(const EstadoJuego& juego, int c, int d) {
    const float fc = static_cast<float>(c);
    const float fd = static_cast<float>(d);
    for (int k = 1; k <= 12; ++k) {
        const float e = juego.Esquinas[k];
        if (fd * e < fd * fc + 1.0f && fd * (fc - e) < 0.5f) return k;
    }
    return 0;
}

// The wall slot that stops `jugador` stepping forward from c, or 0.
int BuscarMurallaDelante(const EstadoJuego& juego, int jugador, int c) {
    for (int k = 1; k <= kSlotsMuralla; ++k) {
        const int dueño = juego.Barreras[k][1];
        if (juego.Barreras[k][0] == c + 1 && dueño >= 1 && dueño != jugador) return k;
    }
    return 0;
}

} // namespace

int CalcularRecorrido(const EstadoJuego& juego, int jugador, int casilla,
                      std::array<PuntoRecorrido, kMaxPuntos>& puntos, int& numPuntos,
                      bool& bloqueado, bool& entraColumna) {
    const int pasos = juego.ValorDado;
    int c = casilla;
    int d = 1;
    bool rebotado = false;
    for (int paso = 0; paso < pasos; ++paso) {
        if (c == CasillaMeta(jugador)) {
            AgregarPunto(puntos, numPuntos, static_cast<float>(c) + 0.5f, 3);
            d = -1;
            c -= 1;
            continue;
        }
        if (c == juego.Entradas[jugador]) {
            entraColumna = true;
            c = PrimeraCasillaColumna(jugador);
            AgregarPunto(puntos, numPuntos, static_cast<float>(c), 1);
            continue;
        }
        if (const int k = BuscarEsquina(juego, c, d); k != 0) {
            AgregarPunto(puntos, numPuntos, juego.Esquinas[k], 4);
        }
        if (pasos < 6 && !rebotado) {
            if (const int k = BuscarMurallaDelante(juego, jugador, c); k != 0) {
                AgregarPunto(puntos, numPuntos, static_cast<float>(juego.Barreras[k][0] + c) / 2.0f, 3);
                bloqueado = true;
                rebotado = true;
                d = -d;
                continue;
            }
        }
        if (d == -1) {
            c -= 1;
        } else if (c <= kUltimaCasillaPista) {
            c = c % kUltimaCasillaPista + 1;
        } else {
            c += 1;
        }
    }
    return c;
}

} // namespace tesk
