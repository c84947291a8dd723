#pragma once

// Everything the rules ask of the presentation. The board window implements
// it; tests and the headless tools implement it without a window. Nothing
// returned here steers a rule except a person's Yes/No answer.

#include "Declaraciones.h"

#include <algorithm>
#include <span>

namespace tesk {

class VistaJuego {
public:
    virtual ~VistaJuego() = default;

    // New-game reset of what the board window shows: event clip closed,
    // character video stopped, Demo item enabled, post-roll wait and running
    // film cleared, goal counters and "Game Over" hidden, clean board loaded.
    virtual void LimpiarVista() = 0;

    // Repaint a board rectangle from the clean board and the drawn records.
    virtual void RedibujarZona(Punto pos, Punto tam, bool refrescar) = 0;
    // Make the window repaint a rectangle of the board.
    virtual void InvalidarZona(Punto pos, Punto tam) = 0;

    virtual void MostrarMensaje(int modo) = 0;
    // Hide the prompt of `modo`; `refrescar` false also stops the character
    // video after the throw prompt.
    virtual void OcultarMensaje(int modo, bool refrescar) = 0;

    virtual void DetenerVideoPersonaje() = 0;
    // The turn passes to `jugador`: change to its tune at the next bar mark.
    virtual void SolicitarCambioTema(int jugador) = 0;
    virtual void MostrarContadorMeta(int jugador, int cantidad) = 0;
    virtual void MostrarFinJuego() = 0;
    // A person's answer to question `texto` (Yes true).
    virtual bool PreguntarSiNo(int texto) = 0;

    // A person's throw first plays the die click to its end.
    virtual void SonarTirada() = 0;
    // Play the die film for ValorDado; its end calls TerminarAnimacion(1).
    virtual void AnimarDado() = 0;
    // Show the thrown value in the player's corner; eight ticks later the
    // main timer calls ProcesarTirada.
    virtual void MostrarDadoEsquina() = 0;
    // Build and start the move film; its end calls TerminarAnimacion(2).
    virtual void ArmarPelicula(int inicio, std::span<const PuntoRecorrido> puntos, bool salioDeCasa) = 0;
    virtual void BorrarSpriteMovil() = 0;
    // Play the queued clips; their end (or cut) calls ContinuarJuego.
    virtual void ReproducirSiguienteVideo() = 0;
};

// The uniform random numbers in [0, 1) the die is drawn from.
class Azar {
public:
    virtual ~Azar() = default;
    virtual double Uniforme() = 0;
    // The first face thrown that is not in `fuera` (bit v for face v): a
    // face is Int(Rnd * 6) + 1 of the next number, and thrown again while
    // it falls in `fuera`, which must leave a face out.
    virtual int DadoFueraDe(unsigned fuera) {
        return TirarFueraDe(fuera, [this] { return Cara(Uniforme()); });
    }
    // The numbers are never negative, so truncating is the floor.
    static int Cara(double r) { return std::min(static_cast<int>(r * 6.0), 5) + 1; }

protected:
    // Throws `tirar` until its face falls outside `fuera`.
    template <class Tirar> static int TirarFueraDe(unsigned fuera, Tirar tirar) {
        int v = 0;
        do {
            v = tirar();
        } while ((fuera >> v & 1u) != 0);
        return v;
    }
};

} // namespace tesk
