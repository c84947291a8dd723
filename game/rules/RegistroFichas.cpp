#include "RegistroFichas.h"
#include "SinSalto.h"

#include <bit>

namespace tesk {

namespace {

// The first of the player's records that `es` accepts, or kSinFicha. Which
// record it is is as good as random, so all four are asked, one bit each,
// and the lowest bit read without a branch.
template <class Predicado> int PrimeraFichaQue(const EstadoJuego& juego, int jugador, Predicado es) {
    unsigned aceptadas = 0;
    for (int k = 0; k < 4; ++k) aceptadas |= static_cast<unsigned>(es(juego.Fichas[PrimeraFicha(jugador) + k])) << k;
    return ElegirSinSalto(aceptadas != 0, PrimeraFicha(jugador) + std::countr_zero(aceptadas), kSinFicha);
}

} // namespace

int RegistroFichas::BuscarFicha(int jugador, int casilla) const {
    return PrimeraFichaQue(juego_, jugador, [&](const DatosFicha& f) { return f.Casilla == casilla; });
}

void RegistroFichas::Redibujar(int ficha, bool refrescar) {
    vista_.RedibujarZona(juego_.Fichas[ficha].Posicion, kTamFicha[JugadorDeFicha(ficha)], refrescar);
}

int RegistroFichas::ColocarFicha(int jugador, int casilla) {
    // The record already on the square, or the first one not drawn.
    const int t = PrimeraFichaQue(juego_, jugador, [&](const DatosFicha& f) { return (f.Casilla == casilla) | (f.Casilla == 0); });
    if (t == kSinFicha) return kSinFicha;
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
