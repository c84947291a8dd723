#pragma once

// Picking a token on the board with the pointer, by the tokens' masks, while
// a prompt lets the current player pick; and the bubble that tells how many
// tokens stand on the square of a hovered token.

#include "game/rules/Declaraciones.h"
#include "kit/MathVector.h"
#include "kit/Proyector.h"

namespace tesk {

class Form1;
class ReglasJuego;
class VistaTablero;
struct EstadoVentana;

class SelectorFichas {
public:
    SelectorFichas(Form1& ventana, const EstadoJuego& juego, const EstadoVentana& estado, VistaTablero& tablero,
                   ReglasJuego& reglas);

    // The count bubble, drawn on the board.
    void Inicializar();

    // A prompt lets `jugador` pick one of its tokens; `bocadillo` lets the
    // count bubble show over hovered tokens.
    void Permitir(int jugador, bool bocadillo);
    // The prompt has gone: nothing can be picked.
    void Prohibir() { jugadorElige_ = 0; }
    void OcultarNumero();

    // The token of `jugador` under the board point, or -1.
    int BuscarFichaEnPunto(int jugador, int x, int y);

    void Tablero_MouseDown(int Button, int Shift, float X, float Y);
    void Tablero_MouseMove(int Button, int Shift, float X, float Y);
    void Tablero_MouseUp(int Button, int Shift, float X, float Y);

private:
    // The count of `casilla` over the token at `posicion`; a square off the
    // track and the home columns hides it.
    void MostrarBocadillo(int casilla, Vector posicion);

    Form1& ventana_;
    const EstadoJuego& juego_;
    const EstadoVentana& estado_;
    VistaTablero& tablero_;
    ReglasJuego& reglas_;
    Proyector bocadilloNumero_;
    int jugadorElige_ = 0;
    int fichaPresionada_ = 0;
    bool bocadilloActivo_ = false;
    int casillaBocadillo_ = 0;
};

} // namespace tesk
