#include "RegistroFichas.h"

namespace tesk {

int RegistroFichas::BuscarFicha(int jugador, int casilla) const {
    for (int t = PrimeraFicha(jugador); t < PrimeraFicha(jugador) + 4; ++t) {
        if (juego_.Fichas[t].Casilla == casilla) return t;
    }
    return kSinFicha;
}

void RegistroFichas::Redibujar(int ficha, bool refrescar) {
    vista_.RedibujarZona(juego_.Fichas[ficha].Posicion, kTamFicha[JugadorDeFicha(ficha)], refrescar);
}

int RegistroFichas::ColocarFicha(int jugador, int casilla) {
    int t = PrimeraFicha(jugador);
    while (t < PrimeraFicha(jugador) + 4 && juego_.Fichas[t].Casilla != casilla && juego_.Fichas[t].Casilla != 0) ++t;
    if (t == PrimeraFicha(jugador) + 4) return kSinFicha;
    DatosFicha& ficha = juego_.Fichas[t];
    ficha.Casilla = casilla;
    if (EsCasa(casilla)) {
        ficha.Cuadro = kCuadroEnCasa;
        ficha.Posicion = CalcularPosicionCasa(casilla, jugador);
    } else {
        ficha.Cuadro = juego_.CuadroApoyo;
        ficha.Posicion = juego_.Ancla;
    }
    Redibujar(t, false);
    return t;
}

int RegistroFichas::QuitarFicha(int jugador, int casilla) {
    const int t = BuscarFicha(jugador, casilla);
    if (t == kSinFicha) return kSinFicha;
    juego_.Fichas[t].Casilla = 0;
    Redibujar(t, true);
    return t;
}

int RegistroFichas::MarcarFicha(int jugador, int casilla, bool muro) {
    const int t = BuscarFicha(jugador, casilla);
    if (t == kSinFicha) return kSinFicha;
    int& cuadro = juego_.Fichas[t].Cuadro;
    if (cuadro >= 4 && !muro) cuadro -= 4;
    else if (cuadro <= 3 && muro) cuadro += 4;
    Redibujar(t, false);
    return t;
}

void RegistroFichas::InvalidarFicha(int ficha) {
    const DatosFicha& f = juego_.Fichas[ficha];
    if (f.Casilla >= 1) vista_.InvalidarZona(f.Posicion, kTamFicha[JugadorDeFicha(ficha)]);
}

} // namespace tesk
