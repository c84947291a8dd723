/*
 * Four MCI devices share the board: the tune, the current player's character clip, the queue of
 * central event clips and the ambient clips. Inicializar points the three video devices at the
 * board and must come before any clip. VigilarMusica runs a state machine that loops a tune and
 * switches to another player's tune at a bar mark. VigilarAmbiente replays the character clip with
 * an ambient clip every fourth end, and VigilarVideoCentral plays the queue and calls
 * ContinuarJuego on the rules at its end. The active flags tell Pausar, Suspender and Reanudar
 * which devices to touch.
 */
#include "game/MediosJuego.h"

#include "game/Cargador.h"
#include "game/Conversiones.h"
#include "game/Form1.h"
#include "game/RutaMedios.h"
#include "game/geometry/GeometriaTablero.h"
#include "game/geometry/LugaresTablero.h"
#include "game/geometry/MarcasMusica.h"
#include "game/rules/ReglasJuego.h"
#include "kit/Modulo_Basico.h"
#include "platform/media/Mci.h"

namespace tesk {

namespace {

constexpr int kBitmapMarcoVideo = 18;
// Open and play flags the game has always passed to its clips.
constexpr std::int32_t kAbrirVideo = 0x100000;
constexpr std::int32_t kReproducirVideo = 0x80000;
constexpr std::int32_t kEsperar = static_cast<std::int32_t>(win::MCI_WAIT);
constexpr std::int32_t kMilisegundos = 0;

constexpr std::int32_t kModoNoListo = static_cast<std::int32_t>(win::MCI_MODE_NOT_READY);
constexpr std::int32_t kModoParado = static_cast<std::int32_t>(win::MCI_MODE_STOP);
constexpr std::int32_t kModoSonando = static_cast<std::int32_t>(win::MCI_MODE_PLAY);
constexpr std::int32_t kModoBuscando = static_cast<std::int32_t>(win::MCI_MODE_SEEK);
constexpr std::int32_t kModoEnPausa = static_cast<std::int32_t>(win::MCI_MODE_PAUSE);

// A looping tune restarts from mark 2, marks 1 to 16 can end it for a change, and an ambient clip
// comes at every 4th end of the character clip.
constexpr int kMarcaInicioBucle = 2;
constexpr int kUltimaMarcaDeCambio = 16;
constexpr int kFinalesPorAmbiente = 4;

// A clip placed at its own size at `lugar` of the board.
bool Colocar(ControlMci& mci, Punto lugar) {
    // Each device call runs before the ||, so a first failure cannot skip the second; the result
    // is true if either call failed.
    const bool fallo = mci.MciCoordenadas(lugar.X, lugar.Y) != 0;
    return (mci.MciAjustarVentana(0, false, false) != 0) || fallo;
}

// Plays `mci` again from its start; true when either call failed.
bool ReproducirDesdeInicio(ControlMci& mci, std::int32_t flags = 0) {
    const bool fallo = mci.MciReset() != 0;
    return (mci.MciPlay(flags) != 0) || fallo;
}

} // namespace

MediosJuego::MediosJuego(Form1& ventana, EstadoJuego& juego, ReglasJuego& reglas, const std::string& rutaAplicacion)
    : ventana_(ventana), juego_(juego), reglas_(reglas), rutaAplicacion_(rutaAplicacion) {}

void MediosJuego::Inicializar() {
    mciVideoCentral_.MciObjetoDestino(ventana_.Tablero);
    mciPersonaje_.MciObjetoDestino(ventana_.Tablero);
    centroTablero_.AjustarTamaño(kTamMarcoVideo.X, kTamMarcoVideo.Y);
    centroTablero_.SeleccionarPaletaExterna(ventana_.Tablero.hDC());
    mciAmbiente_.MciObjetoDestino(ventana_.Tablero);
}

std::string MediosJuego::Ruta(int tipo, int numero) const { return ObtenerRutaMedio(rutaAplicacion_, tipo, numero); }

void MediosJuego::IniciarMusica() {
    estadoMusica_ = 0;
    // Example: with no current player (0), the tune of player 1 plays.
    const int tema = juego_.JugadorActual != 0 ? juego_.JugadorActual : 1;
    if (AbrirTema(tema)) {
        FallaMusica();
        return;
    }
    musicaActiva_ = true;
    temaMusica_ = tema;
}

// Opens the tune of `tema` and plays it from its start; true when a call failed.
bool MediosJuego::AbrirTema(int tema) {
    bool fallo = mciMusica_.MciOpen(Ruta(kMedioTema, tema), kEsperar) != 0;
    fallo = (mciMusica_.MciFormatoTiempo(kMilisegundos) != 0) || fallo;
    return ReproducirDesdeInicio(mciMusica_) || fallo;
}

void MediosJuego::FallaMusica() {
    mciMusica_.MciClose();
    // A failed tune disables and unchecks the Music item and leaves musicaActiva_ false, so
    // pausing and theme changes skip it.
    ventana_.Menu_Opciones[Form1::kItemMusica].Enabled(false);
    ventana_.Menu_Opciones[Form1::kItemMusica].Checked(false);
    musicaActiva_ = false;
}

void MediosJuego::VigilarMusica() {
    const bool sonando = mciMusica_.MciEstado() == kModoSonando;
    const auto& marcas = kMarcasMusica[temaMusica_];
    switch (estadoMusica_) {
    // State 0: the tune plays on; when it stops, MciFrom gets mark 2 and the tune is played again.
    case 0:
        if (!sonando) {
            mciMusica_.MciFrom(marcas[kMarcaInicioBucle]);
            if (ReproducirDesdeInicio(mciMusica_)) FallaMusica();
        }
        break;
    // State 1: a change was asked for. A stopped tune switches at once, while a playing one picks
    // the next mark to switch at.
    case 1: {
        if (!sonando) {
            IniciarMusica();
            break;
        }
        estadoMusica_ = 2;
        const std::int32_t posicion = mciMusica_.MciPosicion();
        // k ends at the first mark past the position. Example: a position between marks[3] and
        // marks[4] gives k 4, so the switch waits for marks[4].
        int k = 1;
        while (k < kMarcasPorTema && !(posicion < marcas[k])) ++k;
        // Past the last bar mark the change waits for the tune's end.
        marcaCambio_ = k <= kUltimaMarcaDeCambio ? marcas[k] : marcas[0];
        break;
    }
    // State 2: the switch happens once the position passes the mark or the tune ends;
    // IniciarMusica puts the state back to 0.
    case 2:
        if (mciMusica_.MciPosicion() > marcaCambio_ || !sonando) IniciarMusica();
        break;
    default: break;
    }
}

void MediosJuego::SolicitarCambioTema(int jugador) {
    // Only a playing tune that is not already this player's is changed; the mark is chosen on the
    // next VigilarMusica.
    if (musicaActiva_ && jugador != temaMusica_) estadoMusica_ = 1;
}

void MediosJuego::ApagarMusica() {
    mciMusica_.MciClose();
    musicaActiva_ = false;
}

void MediosJuego::ReproducirVideoPersonaje() {
    if (videosApagados_) return;
    const int j = juego_.JugadorActual;
    bool fallo = false;
    // The same player's clip is replayed from its start. Another player's clip is opened and
    // placed at that player's spot, and its end count restarts.
    if (jugadorVideo_ == j) {
        fallo = ReproducirDesdeInicio(mciPersonaje_, kReproducirVideo);
    } else {
        DetenerVideoPersonaje();
        jugadorVideo_ = j;
        contadorFinales_ = 0;
        fallo = mciPersonaje_.MciOpen(Ruta(kMedioVideo, NumeroVideoPersonaje(j)), kAbrirVideo) != 0;
        fallo = Colocar(mciPersonaje_, kLugarVideoPersonaje[j]) || fallo;
        fallo = (mciPersonaje_.MciPlay(kReproducirVideo) != 0) || fallo;
    }
    // A failed clip is closed and left inactive, so pausing skips it.
    videoPersonajeActivo_ = !fallo;
    if (fallo) mciPersonaje_.MciClose();
}

void MediosJuego::DetenerVideoPersonaje() {
    const std::int32_t modo = mciPersonaje_.MciEstado();
    // Only a device reporting a mode above zero other than not-ready is stopped and cleared.
    if (modo > 0 && modo != kModoNoListo) {
        mciPersonaje_.MciStop();
        mciPersonaje_.MciLimpiarPantalla();
    }
    videoPersonajeActivo_ = false;
    jugadorVideo_ = 0;
}

void MediosJuego::VigilarAmbiente() {
    if (videosApagados_) {
        DetenerVideoPersonaje();
        return;
    }
    // Runs only once the character clip has stopped. Example: ends 1 to 3 just replay it; end 4
    // first plays an ambient clip and then replays it.
    if (mciPersonaje_.MciEstado() != kModoParado) return;
    if (++contadorFinales_ == kFinalesPorAmbiente) {
        contadorFinales_ = 0;
        ReproducirAmbiente();
    }
    if (ReproducirDesdeInicio(mciPersonaje_)) DetenerVideoPersonaje();
}

// One of the four ambient clips, never the last one again, played to its end
// while the program waits.
void MediosJuego::ReproducirAmbiente() {
    int ambiente = 0;
    do {
        // Drawn again until the choice differs from ultimoAmbiente_.
        ambiente = RedondearPar(3.0 * static_cast<double>(NumeroAleatorio()) + 1.0);
    } while (ambiente == ultimoAmbiente_);
    ultimoAmbiente_ = ambiente;
    mciAmbiente_.MciOpen(Ruta(kMedioVideo, NumeroVideoAmbiente(ambiente)));
    Colocar(mciAmbiente_, kLugarVideoAmbiente[ambiente]);
    mciAmbiente_.MciPlay(kEsperar);
    mciAmbiente_.MciLimpiarPantalla();
    mciAmbiente_.MciClose();
}

void MediosJuego::ReproducirSiguienteVideo() {
    if (!videosApagados_ && juego_.CantidadVideos > 0) {
        // The clip before, if any, leaves no picture behind.
        mciVideoCentral_.MciLimpiarPantalla();
        const Vector lugar = CalcularPosicionVideo();
        const EntradaVideo& entrada = juego_.ColaVideos[juego_.SiguienteVideo];
        const int numero = NumeroVideoEvento(entrada.Tipo, entrada.Param);
        bool fallo = mciVideoCentral_.MciOpen(Ruta(kMedioVideo, numero), kAbrirVideo) != 0;
        fallo = Colocar(mciVideoCentral_, APunto(lugar)) || fallo;
        fallo = (mciVideoCentral_.MciPlay() != 0) || fallo;
        if (fallo) mciVideoCentral_.MciClose();
        // The queue moves on even when a clip failed, so that clip is skipped.
        ++juego_.SiguienteVideo;
    }
    // Set even when nothing was opened, so VigilarVideoCentral finds the device idle and ends the
    // sequence.
    videoCentralActivo_ = true;
}

Vector MediosJuego::CalcularPosicionVideo() {
    const EntradaVideo& entrada = juego_.ColaVideos[juego_.SiguienteVideo];
    // A large clip saves the board's centre once and plays over the frame. A small one restores
    // any saved centre and plays at its player's spot for Tipo 1 to kJugadores, or else at the
    // origin.
    if (EsVideoGrande(entrada.Param)) {
        if (!centroGuardado_) GuardarCentro();
        return AVector(kLugarVideoGrande);
    }
    if (centroGuardado_) RestaurarCentro();
    if (entrada.Tipo < 1 || entrada.Tipo > kJugadores) return VectorCero();
    return AVector(kLugarVideoPequeño[entrada.Tipo]);
}

void MediosJuego::GuardarCentro() {
    const Vector lugar = AVector(kLugarMarcoVideo);
    const Vector tam = AVector(kTamMarcoVideo);
    // The board's centre goes to the off-screen surface before the frame bitmap covers it.
    CopiarBloque(centroTablero_.hdc(), VectorCero(), tam, ventana_.Tablero.hDC(), lugar, win::SRCCOPY, 0);
    CopiarBitmap(ventana_, kBitmapMarcoVideo, lugar);
    InvalidarRectangulo(ventana_.Tablero.hWnd(), lugar, tam);
    centroGuardado_ = true;
}

void MediosJuego::RestaurarCentro() {
    const Vector lugar = AVector(kLugarMarcoVideo);
    const Vector tam = AVector(kTamMarcoVideo);
    CopiarBloque(ventana_.Tablero.hDC(), lugar, tam, centroTablero_.hdc(), VectorCero(), win::SRCCOPY, 0);
    InvalidarRectangulo(ventana_.Tablero.hWnd(), lugar, tam);
    centroGuardado_ = false;
}

void MediosJuego::VigilarVideoCentral() {
    const std::int32_t modo = mciVideoCentral_.MciEstado();
    // While the clip is still playing or seeking, wait for a later call.
    if (modo == kModoBuscando || modo == kModoSonando) return;
    if (juego_.SiguienteVideo != juego_.CantidadVideos && !videosApagados_) {
        ReproducirSiguienteVideo();
        return;
    }
    CerrarVideoCentral();
    reglas_.ContinuarJuego();
}

void MediosJuego::CortarVideo() {
    CerrarVideoCentral();
    reglas_.ContinuarJuego();
}

void MediosJuego::CerrarVideoCentral() {
    mciVideoCentral_.MciLimpiarPantalla();
    mciVideoCentral_.MciClose();
    videoCentralActivo_ = false;
    if (centroGuardado_) RestaurarCentro();
}

void MediosJuego::Pausar() {
    if (videoPersonajeActivo_) mciPersonaje_.MciPause();
    if (musicaActiva_) mciMusica_.MciPause();
    if (videoCentralActivo_) mciVideoCentral_.MciPause();
}

void MediosJuego::Suspender() {
    // Unlike Pausar, this leaves the music playing.
    if (videoPersonajeActivo_) mciPersonaje_.MciPause();
    if (videoCentralActivo_) mciVideoCentral_.MciPause();
}

// The music resumes wherever it was paused, also when a pause came before
// the suspension (a question answered while the game was auto-paused).
void MediosJuego::Reanudar() {
    if (videoPersonajeActivo_) mciPersonaje_.MciResume();
    if (musicaActiva_ && mciMusica_.MciEstado() == kModoEnPausa) mciMusica_.MciResume();
    if (videoCentralActivo_) mciVideoCentral_.MciResume();
}

void MediosJuego::Terminar() {
    mciVideoCentral_.MciClose();
    mciPersonaje_.MciClose();
    mciMusica_.MciClose();
}

} // namespace tesk
