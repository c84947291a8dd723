#pragma once

// Plays the turn flow without a window: a presentation that answers the die,
// film and clip callbacks through a queue (never by recursion), so whole
// games run headless for tests and tools. It can also record every call the
// rules make into the presentation.

#include "ReglasJuego.h"
#include "VistaJuego.h"

#include <concepts>
#include <functional>
#include <string>
#include <vector>

namespace tesk {

class PartidaSinVentana : public VistaJuego {
public:
    PartidaSinVentana(EstadoJuego& juego, Azar& azar);

    ReglasJuego& Reglas() { return reglas_; }

    // Runs one queued callback; false when nothing is pending.
    bool Paso();
    // Runs callbacks until nothing is pending: the game is over, or a person
    // must answer a prompt.
    void JugarHastaQuieto();

    // What JugarVigilando came to: the moves made, the first invariant of
    // the state that broke after one of them (empty when none did).
    struct Vigilancia {
        int Movimientos = 0;
        std::string Fallo;
    };
    // Runs callbacks until the game is over, a person must answer, `maximo`
    // moves have been made or an invariant broke, checking the state after
    // every move; takes the move hook for itself.
    Vigilancia JugarVigilando(int maximo);

    // Seats the teams and starts a game as the menus do.
    void EmpezarPartida(const std::array<int, kJugadores + 1>& tipos, bool demo);

    bool Terminada() const { return terminada_; }
    bool PendienteDePersona() const { return juego_.MensajeVisible; }

    // The answer a person gives to Yes/No questions.
    void ResponderPreguntas(bool si) { respuesta_ = si; }
    // Called after each move's events are applied, before the turn passes.
    void AlTerminarMovimiento(std::function<void()> f) { alTerminarMovimiento_ = std::move(f); }

    // The moves made since the presentation was made.
    long long MovimientosHechos() const { return movimientosHechos_; }

    // The last move's start square and landing square, as its film shows them.
    int UltimoInicio() const { return ultimoInicio_; }
    int UltimoDestino() const { return ultimoDestino_; }

    // Recording of the presentation calls, off by default.
    void GrabarLlamadas(bool grabar) { grabar_ = grabar; }
    const std::vector<std::string>& Llamadas() const { return llamadas_; }
    void OlvidarLlamadas() { llamadas_.clear(); }

    // VistaJuego
    void LimpiarVista() override;
    void RedibujarZona(Punto pos, Punto tam, bool refrescar) override;
    void InvalidarZona(Punto pos, Punto tam) override;
    void MostrarMensaje(int modo) override;
    void OcultarMensaje(int modo, bool refrescar) override;
    void DetenerVideoPersonaje() override;
    void SolicitarCambioTema(int jugador) override;
    void MostrarContadorMeta(int jugador, int cantidad) override;
    void MostrarFinJuego() override;
    bool PreguntarSiNo(int texto) override;
    void SonarTirada() override;
    void AnimarDado() override;
    void MostrarDadoEsquina() override;
    void ArmarPelicula(int inicio, std::span<const PuntoRecorrido> puntos, bool salioDeCasa) override;
    void BorrarSpriteMovil() override;
    void ReproducirSiguienteVideo() override;

private:
    enum class Aviso { DadoAsentado, EsperaCumplida, PeliculaTerminada, VideosTerminados };

    // Keeps a call's text while recording. A text that has to be built is
    // built by `texto` from the call's arguments, handed over by value and
    // out of line, so that nothing is built, nor even set out in memory,
    // while nothing records.
    void Grabar(const char* llamada) {
        if (grabar_) [[unlikely]] Anotar(llamada);
    }
    template <class Texto, class... Argumentos> void Grabar(Texto texto, Argumentos... argumentos) {
        if (grabar_) [[unlikely]] Anotar(texto, argumentos...);
    }
    [[gnu::noinline, gnu::cold]] void Anotar(const char* llamada) { llamadas_.emplace_back(llamada); }
    template <class Texto, class... Argumentos>
    [[gnu::noinline, gnu::cold]] void Anotar(Texto texto, Argumentos... argumentos) {
        llamadas_.push_back(texto(argumentos...));
    }

    EstadoJuego& juego_;
    ReglasJuego reglas_;
    // The pending callbacks in order, in a ring whose size is a power of two:
    // `primero_` counts those read, `siguiente_` those written; both only
    // grow, and wrap together. A full ring doubles.
    std::vector<Aviso> avisos_ = std::vector<Aviso>(8);
    unsigned mascara_ = 7;
    unsigned primero_ = 0;
    unsigned siguiente_ = 0;
    void Encolar(Aviso aviso) {
        if (siguiente_ - primero_ > mascara_) [[unlikely]] Agrandar();
        avisos_[siguiente_++ & mascara_] = aviso;
    }
    void Agrandar();
    bool terminada_ = false;
    long long movimientosHechos_ = 0;
    int ultimoInicio_ = 0;
    int ultimoDestino_ = 0;
    bool respuesta_ = true;
    bool grabar_ = false;
    std::vector<std::string> llamadas_;
    std::function<void()> alTerminarMovimiento_;
};

} // namespace tesk
