/*
 * Plays a ControlPelicula one stretch (tramo) at a time on the main timer. IniciarPelicula rewinds
 * the film and prepares its first stretch; each AvanzarPelicula call then draws one frame on a
 * straight line from origenTramo_ along desplazamiento_. When a stretch's ticks are used up, the
 * next call moves to the following stretch, until a negative Trayec ends the film and its negation
 * goes to reglas_.TerminarAnimacion. Sprite strips are read from the resources on first use and
 * kept per number. The die film is three records written by AnimarDado.
 */
#include "game/MotorAnimacion.h"

#include "game/ArmarPelicula.h"
#include "game/Cargador.h"
#include "game/Conversiones.h"
#include "game/EstadoVentana.h"
#include "game/Form1.h"
#include "game/TablaTramos.h"
#include "game/geometry/GeometriaTablero.h"
#include "game/geometry/LugaresTablero.h"
#include "game/rules/ReglasJuego.h"
#include "game/rules/TablasTablero.h"
#include "kit/media/Sonido_WAVE.h"

#include <array>

namespace tesk {

namespace {

constexpr int kBitmapDadoEsquina = 6;
constexpr int kBaseTiras = 1000;

// The big die falls from above the board's top edge to its resting place, where it then rolls
// without moving.
constexpr Vector kInicioCaidaDado{319, -40};
constexpr Vector kLugarDado{319, 215};
constexpr Vector kApoyoDado{40, 40};

// The foot-point frame of a token leaving its nest, per player.
constexpr std::array<int, 5> kCuadroSalida{0, 1, 0, 3, 2};

} // namespace

MotorAnimacion::MotorAnimacion(Form1& ventana, EstadoJuego& juego, EstadoVentana& estado, ReglasJuego& reglas)
    : ventana_(ventana), juego_(juego), estado_(estado), reglas_(reglas) {}

void MotorAnimacion::Inicializar() {
    proyectorMovil_.ObjetoDestino(ventana_.Tablero);
    proyectorDadoEsquina_.ObjetoDestino(ventana_.Tablero);
    proyectorDadoEsquina_.CargarTira(ventana_.Loader, kBitmapDadoEsquina, false, true);
    proyectorDadoEsquina_.Columnas(6);
}

void MotorAnimacion::IniciarPelicula() {
    pelicula_.ResetIndice();
    finTramo_ = false;
    const DatosFicha& ficha = juego_.Fichas[juego_.FichaActual];
    // Ancla starts at the token's position plus its foot point; the film's end subtracts the last
    // foot point to get a position back.
    juego_.Ancla = ficha.Posicion + kPuntoApoyo[juego_.JugadorActual][ficha.Cuadro];
    PrepararTramo();
    CargarTiraTramo(true);
    peliculaActiva_ = true;
}

void MotorAnimacion::PrepararTramo() {
    const int t = pelicula_.Trayec();
    const ClaseTramo clase = Clase();
    Vector inicio;
    Vector fin;
    // Path stretches 1 to kTramos run between points on the path; the other kinds take fixed or
    // anchor-based ends.
    if (t >= 1 && t <= kTramos) {
        inicio = AVector(PuntoEnTramo(t, pelicula_.PosIni()));
        fin = AVector(PuntoEnTramo(t, pelicula_.PosFin()));
    } else if (clase == ClaseTramo::ASalida) {
        inicio = AVector(juego_.Ancla);
        fin = AVector(kVectoresTramo[t - 4]);
    } else if (clase == ClaseTramo::DadoCae) {
        inicio = kInicioCaidaDado;
        fin = kLugarDado;
    } else if (clase == ClaseTramo::DadoRueda) {
        inicio = fin = kLugarDado;
    } else {
        inicio = fin = AVector(juego_.Ancla);
    }
    desplazamiento_ = RestarVectores(fin, inicio);

    // Recovery types keep the previous orientation and never advance the fraction, so they play in
    // place.
    if (pelicula_.Tipo() < kTipoRecuperacion) {
        // Quarter turns from the angle: an angle of 1.6 gives 2 x 1.6 / 3.1415927, about 1.02,
        // truncated to 1. Backing up turns it half round, so 3 becomes 1.
        orientacion_ = static_cast<int>(2.0 * AnguloVector(desplazamiento_) / 3.1415927);
        if (pelicula_.Reculeo()) orientacion_ = (orientacion_ + 2) % 4;
    }
    // The next stretch starts where this one ends.
    juego_.Ancla = APunto(fin);

    // The sprite's top-left is set so its foot point lies on the line: the die's foot point by
    // default, the character's for path and nest stretches.
    Vector apoyo = kApoyoDado;
    if (t >= 1 && t <= kTramos) {
        juego_.CuadroApoyo = orientacion_;
        apoyo = AVector(kPuntoApoyo[Personaje()][juego_.CuadroApoyo]);
    } else if (clase == ClaseTramo::EnCasa || clase == ClaseTramo::ASalida || clase == ClaseTramo::EnSalida) {
        juego_.CuadroApoyo = kCuadroSalida[Personaje()];
        apoyo = AVector(kPuntoApoyo[Personaje()][juego_.CuadroApoyo]);
    }
    origenTramo_ = RestarVectores(inicio, apoyo);

    ticksTramo_ = TicksDelTramo(clase, pelicula_.Pasos());
    if (const int sonido = SonidoDelTramo(clase, Personaje()); sonido >= 0) CargarSonido(sonido);
    fraccionTramo_ = 0;
    contadorTramo_ = 0;
    // The last tick lands exactly on fraction 1: with 5 ticks the fraction runs 0, 0.25, 0.5,
    // 0.75, 1.
    incrementoTramo_ = 1.0f / static_cast<float>(ticksTramo_ - 1);
}

// A strip is read from the resources the first time it is needed and kept:
// a film changes strips at every turn of the path, and reading one again
// each time would cost a tick several milliseconds.
void MotorAnimacion::CargarTiraTramo(bool ignorarFondo) {
    const TiraTramo tira = TiraDelTramo(Clase(), Personaje(), orientacion_);
    // The strip is bound to the sprite again only when its number changes.
    if (tira.Numero != tiraActual_) {
        tiraActual_ = tira.Numero;
        ControlDC& dc = Tira(tira.Numero);
        proyectorMovil_.UsarExtDC(dc.hdc());
        proyectorMovil_.TamañoAlternativo(dc.TamX(), dc.TamY());
        proyectorMovil_.Columnas(static_cast<std::int16_t>(tira.Columnas));
    }
    if (ignorarFondo) proyectorMovil_.IgnorarFondo();
}

ControlDC& MotorAnimacion::Tira(int numero) {
    // The map's operator[] inserts an empty pointer on first lookup; it is then filled from
    // resource 1000 + numero.
    std::unique_ptr<ControlDC>& tira = tiras_[numero];
    if (!tira) {
        tira = std::make_unique<ControlDC>();
        CargarBitmap(ventana_, kBaseTiras + numero, *tira);
    }
    return *tira;
}

ClaseTramo MotorAnimacion::Clase() const {
    return ClaseDelTramo(pelicula_.Trayec(), pelicula_.Reculeo(), pelicula_.Tipo());
}

void MotorAnimacion::AvanzarPelicula() {
    if (saltarPelicula_) {
        saltarPelicula_ = false;
        finTramo_ = false;
        const int antes = pelicula_.Indice();
        // Every stretch up to the last is prepared in turn so that Ancla walks to the final end
        // point.
        while (!pelicula_.NotificarFinal()) {
            pelicula_.Incrementar();
            PrepararTramo();
        }
        if (pelicula_.Indice() != antes) CargarTiraTramo(false);
        // The last frame lies at the true end point, as in a film played whole.
        fraccionTramo_ = 1.0f;
        contadorTramo_ = ticksTramo_ - 1;
    } else if (finTramo_) {
        finTramo_ = false;
        // A tick that switches stretches draws no frame.
        pelicula_.Incrementar();
        const int t = pelicula_.Trayec();
        if (t >= 0) {
            PrepararTramo();
            CargarTiraTramo(false);
            return;
        }
        peliculaActiva_ = false;
        juego_.Ancla = juego_.Ancla - kPuntoApoyo[juego_.JugadorActual][juego_.CuadroApoyo];
        // Ancla goes back from foot point to token position; a Trayec of -3 reports 3 to the
        // rules.
        reglas_.TerminarAnimacion(-t);
        return;
    }

    const ClaseTramo clase = Clase();
    const int cuadrosTira = proyectorMovil_.Filas() * proyectorMovil_.Columnas();
    // The frame is chosen from the strip's rows x columns frames and the tick within the stretch.
    const int cuadro = CuadroDelTramo(clase, contadorTramo_, ticksTramo_, cuadrosTira);
    if (SuenaEnElTick(clase, contadorTramo_, ticksTramo_, cuadro)) ReproducirSonido(false);
    const Vector lugar = SumarVectores(origenTramo_, EscalarVector(fraccionTramo_, desplazamiento_));
    // The previous frame is erased before the new one is drawn.
    proyectorMovil_.Borrar(true);
    proyectorMovil_.Transparencia(static_cast<std::int16_t>(cuadro), lugar.X, lugar.Y, true, true);
    ultimoCuadro_ = cuadro;
    ultimoLugar_ = lugar;
    if (pelicula_.Tipo() < kTipoRecuperacion) fraccionTramo_ += incrementoTramo_;
    // After the last tick the next call changes stretch instead of drawing.
    if (++contadorTramo_ == ticksTramo_) finTramo_ = true;
}

void MotorAnimacion::AnimarDado() {
    // The spoken value for ValorDado is loaded now and played later by MostrarDadoEsquina.
    CargarSonidoIdioma(juego_.ValorDado - 1);
    // The die film has three records: the fall, the roll with ValorDado steps and the end marker;
    // IniciarPelicula rewinds to the first.
    pelicula_.Reset();
    pelicula_.Trayec(kTrayecDadoCae);
    pelicula_.Incrementar();
    pelicula_.Trayec(kTrayecDadoRueda);
    pelicula_.Pasos(static_cast<std::int16_t>(juego_.ValorDado));
    pelicula_.Incrementar();
    pelicula_.Trayec(kFinPeliculaDado);
    pelicula_.Incrementar();
    IniciarPelicula();
}

void MotorAnimacion::MostrarDadoEsquina() {
    ReproducirSonido(false);
    proyectorDadoEsquina_.Borrar(true);
    const Punto esquina = kLugarDadoEsquina[juego_.JugadorActual];
    // Corner die faces 1 to 6 are frames 0 to 5 of the 6-column strip.
    proyectorDadoEsquina_.TransparenciaParcial(static_cast<std::int16_t>(juego_.ValorDado - 1), esquina.X, esquina.Y,
                                               true, true, 0);
    estado_.EsperaTirada = 1;
}

void MotorAnimacion::BorrarSpriteMovil() { proyectorMovil_.Borrar(true); }

} // namespace tesk
