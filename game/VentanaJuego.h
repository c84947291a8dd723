#pragma once

// The game's main window at work: its design, the game state and rules, and
// the parts that show them (board view, animation, media cues, main loop,
// menus). It is the presentation the rules call, and it starts and ends the
// window (load, texts, mixer, board set-up, music; settings and devices at
// the end).

#include "game/BucleJuego.h"
#include "game/DatosPrograma.h"
#include "game/EstadoVentana.h"
#include "game/Form1.h"
#include "game/MediosJuego.h"
#include "game/MensajesJuego.h"
#include "game/MenusJuego.h"
#include "game/MotorAnimacion.h"
#include "game/SelectorFichas.h"
#include "game/PartidaGuardada.h"
#include "game/VistaTablero.h"
#include "game/rules/ReglasJuego.h"
#include "game/rules/VistaJuego.h"
#include "kit/ControlProyector.h"

namespace tesk {

class VentanaJuego final : public VistaJuego {
public:
    VentanaJuego(DatosPrograma& programa, Azar& azar);

    Form1& Ventana() { return ventana_; }
    EstadoJuego& Juego() { return juego_; }
    EstadoVentana& Estado() { return estado_; }
    ReglasJuego& Reglas() { return reglas_; }
    MediosJuego& Medios() { return medios_; }
    MotorAnimacion& Animacion() { return animacion_; }
    BucleJuego& Bucle() { return bucle_; }
    ControlProyector& DadoPequeño() { return dadoPequeño_; }
    SelectorFichas& Selector() { return selector_; }

    // The interface texts in the current language, and the prompt shown
    // drawn again in them.
    void PonerTextos();
    PartidaGuardada& Partidas() { return partidas_; }
    MenusJuego& Menus() { return menus_; }

    // VistaJuego.
    void LimpiarVista() override;
    void RedibujarZona(Punto pos, Punto tam, bool refrescar) override;
    void InvalidarZona(Punto pos, Punto tam) override;
    void MostrarMensaje(int modo) override { mensajes_.MostrarMensaje(modo, false); }
    void OcultarMensaje(int modo, bool refrescar) override { mensajes_.OcultarMensaje(modo, refrescar); }
    void DetenerVideoPersonaje() override { medios_.DetenerVideoPersonaje(); }
    void SolicitarCambioTema(int jugador) override { medios_.SolicitarCambioTema(jugador); }
    void MostrarContadorMeta(int jugador, int cantidad) override;
    void MostrarFinJuego() override;
    bool PreguntarSiNo(int texto) override;
    void SonarTirada() override;
    void AnimarDado() override { animacion_.AnimarDado(); }
    void MostrarDadoEsquina() override { animacion_.MostrarDadoEsquina(); }
    void ArmarPelicula(int inicio, std::span<const PuntoRecorrido> puntos, bool salioDeCasa) override;
    void BorrarSpriteMovil() override { animacion_.BorrarSpriteMovil(); }
    void ReproducirSiguienteVideo() override { medios_.ReproducirSiguienteVideo(); }

private:
    void ConectarEventos();
    void ConectarRespuestas();
    void Form_Load();
    void Form_Unload();
    void AbrirMezclador();
    void ColocarTablero();
    void InicializarTablero();
    void CrearDadoPequeño();
    void TerminarPrograma();
    void MostrarContadoresMeta(bool visibles);

    DatosPrograma& programa_;
    Form1 ventana_;
    EstadoJuego juego_;
    EstadoVentana estado_;
    ControlProyector dadoPequeño_;
    VistaTablero tablero_{ventana_, juego_};
    ReglasJuego reglas_;
    MotorAnimacion animacion_{ventana_, juego_, estado_, reglas_};
    MediosJuego medios_;
    BucleJuego bucle_;
    PartidaGuardada partidas_{*this, programa_};
    MenusJuego menus_;
    SelectorFichas selector_;
    MensajesJuego mensajes_;
};

} // namespace tesk
