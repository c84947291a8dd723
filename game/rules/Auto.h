#pragma once

// The computer player: fixed rules over the game state, one throw ahead.
// It changes no state.

#include "ConjuntoCasillas.h"
#include "Declaraciones.h"

namespace tesk {

class Auto {
public:
    explicit Auto(const EstadoJuego& juego) : juego_(juego) {}

    // Case 1: DecidirSacar, 2: DecidirFicha, 3: CalcularCuantasMover; else 0.
    int DecidirJugada(int jugador, int caso, int ficha) const;

    // 1 to take a token out of the nest, 0 to move a board token.
    int DecidirSacar(int jugador) const;
    // The token 0-15 to move, when two or more squares are occupied.
    int DecidirFicha(int jugador) const;
    // How many tokens of the square of `ficha` move, on a stack.
    int CalcularCuantasMover(int jugador, int ficha) const;

    // The squares the enemy tokens on the track reach with a throw of up to
    // `pasos`, five or six: one to `pasos` squares ahead of a token, on its
    // side of its entry, or past 68 for the players whose route goes on. The
    // threat pass reads six; a stack's split, five.
    ConjuntoCasillas CasillasAlcanzadas(int jugador, int pasos) const;

private:
    struct DatosCandidata {
        int Casilla = 0;
        bool EnPista = false;
        bool EnColumna = false;
        // Where a token on the track lands; 0 for a token in the home
        // column, whose landing square only the eleventh rule reads, and walks.
        int Destino = 0;
        bool Bloqueado = false;
        bool EnMuralla = false;
        bool EntraColumna = false;
        bool Candidata() const { return EnPista | EnColumna; }
    };
    // Analizar writes every field.
    struct Analisis {
        DatosCandidata c[4];
        int Capturas[4];
        int Valor[4];
        int Peligro[4];
        int NumCapturas;
    };

    int N(int casilla) const { return juego_.Casillas[casilla].Cantidad; }
    bool OcupadaPorOtro(int casilla, int jugador) const;
    bool EsEnemigo(int p, int jugador) const;
    bool EntradaEntre(int p, int a, int b) const;
    bool EntraOLlegaAEntrada(int jugador, int casilla) const;
    Analisis Analizar(int jugador) const;
    void PasarAmenazas(int jugador, Analisis& a) const;
    // The priorities in order; the threat pass runs once the first two have
    // not answered.
    int ElegirPorPrioridad(Analisis& a, int jugador) const;

    // An enemy token on the track: its player and its square.
    struct FichaEnemiga {
        int Jugador;
        int Casilla;
    };
    // Only the first `Cantidad` entries are ever written before being read.
    struct FichasEnemigas {
        FichaEnemiga Fichas[kFichas];
        int Cantidad = 0;
        const FichaEnemiga* begin() const { return Fichas; }
        const FichaEnemiga* end() const { return Fichas + Cantidad; }
    };
    // Every enemy token on the track, gathered once for the capture values.
    FichasEnemigas BuscarFichasEnemigas(int jugador) const;

    const EstadoJuego& juego_;
};

} // namespace tesk
