#pragma once

// The speech-bubble prompts that ask a person to act, beside the player's
// corner: throw the die, take a token out of the nest?, choose a token, how
// many tokens of the stack move?; and the answers given in the bubble.
// The rules keep which prompt is asked (MensajeVisible, ModoMensaje); this
// draws it and turns the clicks in it into the rules' operations.

#include "game/rules/Declaraciones.h"
#include "kit/Proyector.h"

namespace tesk {

class ControlProyector;
class Form1;
class MediosJuego;
class ReglasJuego;
class SelectorFichas;
struct EstadoVentana;

class MensajesJuego {
public:
    MensajesJuego(Form1& ventana, EstadoJuego& juego, EstadoVentana& estado, ReglasJuego& reglas,
                  MediosJuego& medios, ControlProyector& dado, SelectorFichas& selector);

    // The speech bubble, drawn on the board.
    void Inicializar();

    // `refrescar`: the prompt shown is only drawn again (the character video
    // goes on, the how-many prompt keeps its selection).
    void MostrarMensaje(int modo, bool refrescar);
    void OcultarMensaje(int modo, bool refrescar);
    // The prompt shown, drawn again in the current texts.
    void RefrescarMensaje();

    // The answers.
    void DadoPequeño_Click();
    void Mensaje_Sacar_Click(int Index);
    void fich_Click(int Index);
    void fich2_Click(int Index);
    void men2_Click();
    void men2_MouseMove();

private:
    void Copiar(int bitmap, int x, int y);
    void MostrarCuantas(Punto ancla, bool refrescar);
    void MostrarEtiquetaCantidad(int texto);
    // Whether the answers of prompt `modo` count now.
    bool Responde(int modo) const;

    Form1& ventana_;
    EstadoJuego& juego_;
    EstadoVentana& estado_;
    ReglasJuego& reglas_;
    MediosJuego& medios_;
    ControlProyector& dado_;
    SelectorFichas& selector_;
    Proyector bocadillo_;
    // The bubble drawn now, and for which prompt.
    bool dibujado_ = false;
    int modoDibujado_ = 0;
    int textoEtiquetaCantidad_ = 61;
};

} // namespace tesk
