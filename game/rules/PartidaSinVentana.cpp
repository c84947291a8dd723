/*
 * Implements a windowless VistaJuego around a ReglasJuego that uses it as its view. Each
 * presentation call is kept as text while recording is on. The four calls that start something a
 * window finishes later (die roll, corner die, move film, clips) queue an Aviso, and Paso takes
 * the oldest one and makes the rules call the window would make. Each callback therefore starts
 * from Paso and not inside the call that queued it. A turn that waits on a person, or a finished
 * game, queues nothing, and that is where the play loops stop.
 */
#include "PartidaSinVentana.h"

#include "Invariantes.h"

namespace tesk {

namespace {
std::string Texto(Punto p) { return "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")"; }
} // namespace

PartidaSinVentana::PartidaSinVentana(EstadoJuego& juego, Azar& azar) : juego_(juego), reglas_(juego, *this, azar) {}

bool PartidaSinVentana::Paso() {
    if (primero_ == siguiente_) return false;
    // The counters are unsigned and only grow, so they wrap together; the mask turns a count into
    // a slot.
    const Aviso aviso = avisos_[primero_++ & mascara_];
    // When the die settles, the corner die is shown, and it queues EsperaCumplida to read the
    // throw. A finished film applies the move and plays its clips, and the end of the clips passes
    // the turn.
    switch (aviso) {
    case Aviso::DadoAsentado: reglas_.TerminarAnimacion(1); break;
    case Aviso::EsperaCumplida: reglas_.ProcesarTirada(); break;
    case Aviso::PeliculaTerminada: reglas_.TerminarAnimacion(2); break;
    case Aviso::VideosTerminados: reglas_.ContinuarJuego(); break;
    }
    return true;
}

void PartidaSinVentana::Agrandar() {
    std::vector<Aviso> mayor(avisos_.size() * 2);
    // This runs only when the ring is full, so all mascara_ + 1 slots are pending. They are copied
    // to the front oldest first: with 8 slots and primero_ 13, slots 5, 6, 7 and 0 to 4 become 0
    // to 7, and siguiente_ becomes 8.
    for (unsigned i = 0; i <= mascara_; ++i) mayor[i] = avisos_[(primero_ + i) & mascara_];
    primero_ = 0;
    siguiente_ = mascara_ + 1;
    mascara_ = mascara_ * 2 + 1;
    avisos_ = std::move(mayor);
}

void PartidaSinVentana::JugarHastaQuieto() {
    while (Paso()) {
    }
}

PartidaSinVentana::Vigilancia PartidaSinVentana::JugarVigilando(int maximo) {
    Vigilancia vigilancia;
    AlTerminarMovimiento([&] {
        ++vigilancia.Movimientos;
        if (vigilancia.Fallo.empty()) vigilancia.Fallo = ComprobarInvariantes(juego_);
    });
    // Paso comes last, so no callback runs once a limit is reached.
    while (!terminada_ && vigilancia.Movimientos < maximo && vigilancia.Fallo.empty() && Paso()) {
    }
    // The hook captures the local vigilancia by reference, so it is removed before vigilancia goes
    // out of scope.
    AlTerminarMovimiento({});
    return vigilancia;
}

void PartidaSinVentana::EmpezarPartida(const std::array<int, kJugadores + 1>& tipos, bool demo) {
    terminada_ = false;
    // Callbacks still pending from an earlier game are dropped.
    primero_ = siguiente_ = 0;
    juego_.TipoJugador = tipos;
    juego_.ModoDemo = demo;
    reglas_.NuevaPartida();
    reglas_.PasarTurno();
}

void PartidaSinVentana::LimpiarVista() { Grabar("LimpiarVista"); }

void PartidaSinVentana::RedibujarZona(Punto pos, Punto tam, bool refrescar) {
    Grabar([](Punto p, Punto t, bool r) { return "RedibujarZona" + Texto(p) + Texto(t) + (r ? "!" : ""); }, pos, tam, refrescar);
}

void PartidaSinVentana::InvalidarZona(Punto pos, Punto tam) {
    Grabar([](Punto p, Punto t) { return "InvalidarZona" + Texto(p) + Texto(t); }, pos, tam);
}

void PartidaSinVentana::MostrarMensaje(int modo) {
    Grabar([](int m) { return "MostrarMensaje(" + std::to_string(m) + ")"; }, modo);
}

void PartidaSinVentana::OcultarMensaje(int modo, bool refrescar) {
    Grabar([](int m, bool r) { return "OcultarMensaje(" + std::to_string(m) + (r ? ",true)" : ")"); }, modo, refrescar);
}

void PartidaSinVentana::DetenerVideoPersonaje() { Grabar("DetenerVideoPersonaje"); }

void PartidaSinVentana::SolicitarCambioTema(int jugador) {
    Grabar([](int j) { return "SolicitarCambioTema(" + std::to_string(j) + ")"; }, jugador);
}

void PartidaSinVentana::MostrarContadorMeta(int jugador, int cantidad) {
    Grabar([](int j, int n) { return "MostrarContadorMeta(" + std::to_string(j) + "," + std::to_string(n) + ")"; }, jugador,
           cantidad);
}

void PartidaSinVentana::MostrarFinJuego() {
    Grabar("MostrarFinJuego");
    terminada_ = true;
}

bool PartidaSinVentana::PreguntarSiNo(int texto) {
    Grabar([](int t) { return "PreguntarSiNo(" + std::to_string(t) + ")"; }, texto);
    return respuesta_;
}

void PartidaSinVentana::SonarTirada() { Grabar("SonarTirada"); }

void PartidaSinVentana::AnimarDado() {
    // A pointer is handed over, so the die value is read only while recording.
    Grabar([](const EstadoJuego* j) { return "AnimarDado(" + std::to_string(j->ValorDado) + ")"; }, &juego_);
    Encolar(Aviso::DadoAsentado);
}

void PartidaSinVentana::MostrarDadoEsquina() {
    Grabar("MostrarDadoEsquina");
    Encolar(Aviso::EsperaCumplida);
}

void PartidaSinVentana::ArmarPelicula(int inicio, std::span<const PuntoRecorrido> puntos, bool salioDeCasa) {
    ultimoInicio_ = inicio;
    // A token leaving the nest lands on the player's start square. Otherwise the token lands on
    // the last turning point cut to a whole square (37.0 gives 37), or on its start square when
    // the walk has no points.
    if (salioDeCasa) ultimoDestino_ = CasillaSalida(juego_.JugadorActual);
    else ultimoDestino_ = puntos.empty() ? inicio : static_cast<int>(puntos.back().Pos);
    Grabar(
        [](int i, std::span<const PuntoRecorrido> ps, bool casa) {
            std::string s = "ArmarPelicula(" + std::to_string(i) + ",[";
            for (const PuntoRecorrido& p : ps) s += "{" + std::to_string(p.Pos) + "," + std::to_string(p.Tipo) + "}";
            return s + "]" + (casa ? ",casa)" : ")");
        },
        inicio, puntos, salioDeCasa);
    Encolar(Aviso::PeliculaTerminada);
}

void PartidaSinVentana::BorrarSpriteMovil() { Grabar("BorrarSpriteMovil"); }

void PartidaSinVentana::ReproducirSiguienteVideo() {
    Grabar(
        [](const EstadoJuego* j) {
            std::string s = "ReproducirSiguienteVideo[";
            for (int i = 0; i < j->CantidadVideos; ++i) {
                s += "(" + std::to_string(j->ColaVideos[i].Tipo) + "," + std::to_string(j->ColaVideos[i].Param) + ")";
            }
            return s + "]";
        },
        &juego_);
    // No clip plays here, so all queued clips count as played. The move count and the hook run
    // after TerminarAnimacion(2) has applied the move's events, and before VideosTerminados passes
    // the turn.
    juego_.SiguienteVideo = juego_.CantidadVideos;
    ++movimientosHechos_;
    if (alTerminarMovimiento_) alTerminarMovimiento_();
    Encolar(Aviso::VideosTerminados);
}

} // namespace tesk
