#pragma once

// The board view: keeps the board picture box showing every drawn token
// record where its record says. Tokens are composed off screen on a copy of
// the clean board, lowest foot line last, and reach the board in one copy.

#include "game/rules/Declaraciones.h"
#include "kit/ControlDC.h"
#include "kit/MathVector.h"

namespace tesk {

class Form1;

class VistaTablero {
public:
    VistaTablero(Form1& ventana, const EstadoJuego& juego);

    // The token sheet from bitmap 40 and the clean board from what the board
    // picture box shows now (bitmap 41).
    void Inicializar();

    void RedibujarZona(Vector Pos, Vector Tam, bool Refrescar);
    void InvalidarZona(Vector Pos, Vector Tam);

    // The token sheet, for picking by the tokens' masks.
    win::HDC HojaFichas() { return hojaFichas_.hdc(); }

private:
    Form1& ventana_;
    const EstadoJuego& juego_;
    ControlDC hojaFichas_;
    ControlDC fondoTablero_;
    ControlDC superficieZona_;
};

} // namespace tesk
