#pragma once

// The music and video cues of the main window: each player's tune, changed
// at a bar mark when the turn passes; the current player's character video
// looping in its corner, with an ambient clip on every fourth end; the event
// clips of a move, played one after the other once its film has ended. The
// main timer polls all of it; nothing waits for a notification.

#include "game/rules/Declaraciones.h"
#include "kit/ControlDC.h"
#include "kit/MathVector.h"
#include "kit/media/ControlMci.h"

#include <string>

namespace tesk {

class Form1;
class ReglasJuego;

class MediosJuego {
public:
    // `reglas` is the turn flow that the end of the clips hands back to.
    MediosJuego(Form1& ventana, EstadoJuego& juego, ReglasJuego& reglas, const std::string& rutaAplicacion);

    // Puts the clips on the board and sizes the store of its middle.
    void Inicializar();

    // Music.
    void IniciarMusica();
    void VigilarMusica();
    // The turn passed to `jugador`: change tunes at the next bar mark.
    void SolicitarCambioTema(int jugador);
    void ApagarMusica();
    bool MusicaActiva() const { return musicaActiva_; }

    // The character video.
    void ReproducirVideoPersonaje();
    void DetenerVideoPersonaje();
    void VigilarAmbiente();
    bool VideoPersonajeActivo() const { return videoPersonajeActivo_; }

    // The event clips of a move.
    void ReproducirSiguienteVideo();
    void VigilarVideoCentral();
    void CortarVideo();
    // A reset: the clips stop without passing the turn.
    void CerrarVideoCentral();
    bool VideoCentralActivo() const { return videoCentralActivo_; }

    bool VideosApagados() const { return videosApagados_; }
    void VideosApagados(bool valor) { videosApagados_ = valor; }

    // The main loop's pause, suspension and resume.
    void Pausar();
    void Suspender();
    void Reanudar();

    // The program ends: every device but the ambient clip's closes.
    void Terminar();

private:
    bool AbrirTema(int tema);
    void FallaMusica();
    void ReproducirAmbiente();
    Vector CalcularPosicionVideo();
    void GuardarCentro();
    void RestaurarCentro();
    std::string Ruta(int tipo, int numero) const;

    Form1& ventana_;
    EstadoJuego& juego_;
    ReglasJuego& reglas_;
    std::string rutaAplicacion_;

    ControlMci mciMusica_;
    ControlMci mciPersonaje_;
    ControlMci mciVideoCentral_;
    ControlMci mciAmbiente_;

    bool videoPersonajeActivo_ = false;
    int contadorFinales_ = 0;
    int jugadorVideo_ = 0;
    bool centroGuardado_ = false;
    bool videoCentralActivo_ = false;
    bool videosApagados_ = false;
    ControlDC centroTablero_;
    bool musicaActiva_ = false;
    int estadoMusica_ = 0;
    int temaMusica_ = 0;
    int ultimoAmbiente_ = 0;
    std::int32_t marcaCambio_ = 0;
};

} // namespace tesk
