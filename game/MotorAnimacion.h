#pragma once

// Plays the films: the move film that ArmarPelicula records for every move
// and the die film of every throw, one frame per tick of the main timer,
// with the sounds that go with the frames. One sprite shows the moving token
// or the big die; a second one the die face in the player's corner.

#include "game/TablaTramos.h"
#include "game/rules/Declaraciones.h"
#include "kit/ControlDC.h"
#include "kit/ControlPelicula.h"
#include "kit/MathVector.h"
#include "kit/Proyector.h"

#include <map>
#include <memory>

namespace tesk {

class Form1;
class ReglasJuego;
struct EstadoVentana;

class MotorAnimacion {
public:
    // `reglas` is the turn flow that film ends report to.
    MotorAnimacion(Form1& ventana, EstadoJuego& juego, EstadoVentana& estado, ReglasJuego& reglas);

    // Binds both sprites to the board and loads the corner die faces.
    void Inicializar();

    ControlPelicula& Pelicula() { return pelicula_; }
    bool PeliculaActiva() const { return peliculaActiva_; }

    // Starts playing the film for the current token; draws nothing yet.
    void IniciarPelicula();
    // One tick: at most one frame.
    void AvanzarPelicula();
    // The die film for ValorDado, with its spoken value loaded.
    void AnimarDado();
    // The spoken value, the die face in the player's corner, the wait.
    void MostrarDadoEsquina();
    void BorrarSpriteMovil();
    // Esc: the next tick jumps to the film's last frame.
    void SaltarPelicula() { saltarPelicula_ = true; }
    // A new game: no film runs, and an Esc meant for the old one skips
    // nothing of the next.
    void Detener() {
        peliculaActiva_ = false;
        saltarPelicula_ = false;
    }

    // The sprite as the last tick drew it: its strip, frame and top-left.
    int TiraActual() const { return tiraActual_; }
    int UltimoCuadro() const { return ultimoCuadro_; }
    Vector UltimoLugar() const { return ultimoLugar_; }

private:
    void PrepararTramo();
    void CargarTiraTramo(bool ignorarFondo);
    ClaseTramo Clase() const;
    ControlDC& Tira(int numero);
    int Personaje() const { return pelicula_.Personaje(); }

    Form1& ventana_;
    EstadoJuego& juego_;
    EstadoVentana& estado_;
    ReglasJuego& reglas_;
    ControlPelicula pelicula_;
    std::map<int, std::unique_ptr<ControlDC>> tiras_;
    Proyector proyectorMovil_;
    Proyector proyectorDadoEsquina_;
    bool peliculaActiva_ = false;
    bool saltarPelicula_ = false;
    int tiraActual_ = 0;
    Vector origenTramo_;
    Vector desplazamiento_;
    float fraccionTramo_ = 0;
    float incrementoTramo_ = 0;
    int ticksTramo_ = 0;
    int contadorTramo_ = 0;
    bool finTramo_ = false;
    int orientacion_ = 0;
    int ultimoCuadro_ = 0;
    Vector ultimoLugar_;
};

} // namespace tesk
