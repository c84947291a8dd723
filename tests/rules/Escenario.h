#pragma once

// A small board for a test: seat the teams, put tokens where the test needs
// them, and play with a scripted die.

#include "game/rules/Invariantes.h"
#include "game/rules/PartidaSinVentana.h"

#include <deque>
#include <stdexcept>

namespace tesk::prueba {

// Die values in order: each value v is drawn from r = (v - 0.5) / 6.
class DadoGuionado : public Azar {
public:
    void Poner(std::initializer_list<int> valores) { valores_.insert(valores_.end(), valores); }
    double Uniforme() override {
        if (valores_.empty()) throw std::runtime_error("the scripted die ran out of values");
        const int v = valores_.front();
        valores_.pop_front();
        return (v - 0.5) / 6.0;
    }
    bool Agotado() const { return valores_.empty(); }

private:
    std::deque<int> valores_;
};

struct Escenario {
    EstadoJuego juego;
    DadoGuionado dado;
    PartidaSinVentana partida{juego, dado};

    // Seats the players with all tokens in their nests, as a new game does.
    explicit Escenario(std::array<int, kJugadores + 1> tipos = {0, kTipoHumano, kTipoComputadora, 0, 0}) {
        juego.PrepararTablasFijas();
        juego.TipoJugador = tipos;
        partida.Reglas().NuevaPartida();
        partida.GrabarLlamadas(true);
    }

    ReglasJuego& reglas() { return partida.Reglas(); }

    // Moves `n` of player p's nest tokens onto square s: one record shows a
    // track or column square, none shows the goal.
    void Poner(int p, int s, int n = 1) {
        int libre = -1;
        for (int t = PrimeraFicha(p); t < PrimeraFicha(p) + 4 && n > 0; ++t) {
            DatosFicha& f = juego.Fichas[t];
            if (!EsCasa(f.Casilla)) continue;
            juego.Casillas[f.Casilla] = {};
            f.Casilla = 0;
            juego.Casillas[s].Cantidad += 1;
            juego.Casillas[s].Dueño = p;
            --n;
            if (libre < 0) libre = t;
        }
        if (n > 0) throw std::logic_error("not enough tokens in the nest");
        if (s != CasillaMeta(p) && Ficha(p, s) == kSinFicha) {
            juego.Fichas[libre].Casilla = s;
            juego.Fichas[libre].Cuadro = 0;
        }
    }

    // A wall of player p on wall square s with n tokens.
    void Muralla(int p, int s, int n = 2) {
        Poner(p, s, n);
        for (int k = 1; k <= kSlotsMuralla; ++k) {
            if (juego.Barreras[k][0] == s) juego.Barreras[k][1] = p;
        }
        for (DatosFicha& f : juego.Fichas) {
            if (f.Casilla == s && f.Cuadro < 4) f.Cuadro += 4;
        }
    }

    int Ficha(int p, int s) { return partida.Reglas().Registro().BuscarFicha(p, s); }

    std::string Invariantes() const { return ComprobarInvariantes(juego); }
};

} // namespace tesk::prueba
