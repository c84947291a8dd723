/*
 * Builds the whole program for a test and drives it. Preparar runs while ajustes_ is initialized,
 * and it sets up the virtual clock (with fake devices), the form scripts, a fresh settings folder
 * and silent sound before Main runs. Tests then advance time in ticks and rewrite game state
 * directly: placing tokens, forcing the die and starting games. Helpers also read bitmap and
 * screen pixels. The destructor unloads the window, stops the scripts and deletes the settings
 * folder.
 */
#include "tests/game/JuegoPrueba.h"

#include "game/geometry/GeometriaTablero.h"
#include "game/rules/Invariantes.h"
#include "kit/media/Sonido_WAVE.h"
#include "platform/EventLoop.h"
#include "platform/Gdi.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "platform/forms/Script.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace tesk::prueba {

namespace {

std::string CarpetaAjustesNueva() {
    // The process id and a random number keep the folders of concurrent runs apart.
    const auto carpeta = std::filesystem::temp_directory_path() /
                         ("tesk-juego-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(carpeta);
    return carpeta.string();
}

// Prepared before the program object exists: the clock, the scripts and the
// settings folder.
std::string Preparar(Dispositivos dispositivos) {
    if (dispositivos == Dispositivos::Falsos) platform::Scheduler::Get().UseVirtualClock();
    forms::Script::Start();
    const std::string ajustes = CarpetaAjustesNueva();
    ::setenv("XDG_CONFIG_HOME", ajustes.c_str(), 1);
    FijarSilencio(true);
    return ajustes;
}

} // namespace

JuegoPrueba::JuegoPrueba(unsigned semilla, const std::string& carpeta, Dispositivos dispositivos)
    : azar_(semilla), ajustes_(Preparar(dispositivos)),
      medios_(dispositivos == Dispositivos::Falsos ? &MediosFalsos::Instalar() : nullptr), programa_(azar_, carpeta) {
    // The fake media's records are cleared before Main, so each test starts with an empty log.
    if (medios_) medios_->Olvidar();
    programa_.Main();
}

JuegoPrueba::~JuegoPrueba() {
    if (Ventana().Loaded()) Ventana().Unload();
    platform::ProcessPendingEvents();
    forms::Script::Stop();
    std::filesystem::remove_all(ajustes_);
}

void JuegoPrueba::Tick(int n) {
    for (int i = 0; i < n; ++i) {
        platform::Scheduler::Get().Advance(kTick);
        platform::ProcessPendingEvents();
    }
}

// Checks the condition before each tick and once after the last one. At most `maximo` ticks run,
// and none runs if the condition already holds.
bool JuegoPrueba::TickHasta(const std::function<bool()>& hecho, int maximo) {
    for (int i = 0; i < maximo; ++i) {
        if (hecho()) return true;
        Tick();
    }
    return hecho();
}

void JuegoPrueba::EmpezarDemo() { Ventana().Menu_Opciones[7].Click.Raise(); }

void JuegoPrueba::PrepararPartida(const std::array<int, kJugadores + 1>& tipos) {
    Juego().TipoJugador = tipos;
    Juego().ModoDemo = false;
    V().Reglas().NuevaPartida();
}

void JuegoPrueba::PonerFicha(int ficha, int casilla) {
    EstadoJuego& juego = Juego();
    const int p = JugadorDeFicha(ficha);
    DatosFicha& f = juego.Fichas[ficha];
    const int antes = f.Casilla;
    // The old square loses one token; when its count reaches zero it has no owner left.
    if (antes > 0 && --juego.Casillas[antes].Cantidad == 0) juego.Casillas[antes].Dueño = 0;
    if (antes > 0) {
        f.Casilla = 0;
        V().RedibujarZona(f.Posicion, kTamFicha[p], true);
    }
    DatosCasilla& destino = juego.Casillas[casilla];
    // A token placed on a square the player already owns, or on its own goal, keeps Casilla at 0
    // and is not redrawn.
    const bool conRegistro = destino.Dueño != p && casilla != CasillaMeta(p);
    destino = {destino.Cantidad + 1, p};
    f.Casilla = conRegistro ? casilla : 0;
    f.Cuadro = EsCasa(casilla) ? kCuadroEnCasa : 0;
    // The drawn position is the square's point minus the anchor for the token's frame, so the
    // anchor lands on the square.
    f.Posicion = PuntoCasilla(casilla) - kPuntoApoyo[p][f.Cuadro];
    if (conRegistro) V().RedibujarZona(f.Posicion, kTamFicha[p], true);
}

void JuegoPrueba::ForzarDado(int valor) {
    Juego().DadoForzado = valor;
    // The pending flag makes the next throw use `valor`.
    Juego().DadoForzadoPendiente = true;
}

MapaDeBits::MapaDeBits(int id) : bitmap_(win::LoadBitmap(id)), dc_(win::CreateCompatibleDC({})) {
    // The bitmap's previous object is kept, so it can be selected back before the DC and bitmap
    // are deleted.
    antes_ = win::SelectObject(dc_, bitmap_);
}

MapaDeBits::~MapaDeBits() {
    win::SelectObject(dc_, antes_);
    win::DeleteDC(dc_);
    win::DeleteObject(bitmap_);
}

win::COLORREF MapaDeBits::Pixel(int x, int y) const { return win::GetPixel(dc_, x, y); }

win::COLORREF PixelDeBitmap(int id, int x, int y) { return MapaDeBits(id).Pixel(x, y); }

win::COLORREF PixelMostrado(forms::PictureBox& caja, int x, int y) {
    const win::HDC dc = win::GetDC(caja.hWnd());
    const win::COLORREF c = win::GetPixel(dc, x, y);
    win::ReleaseDC(caja.hWnd(), dc);
    return c;
}

win::COLORREF ColorRef(std::uint32_t rrggbb) {
    // 0x112233 becomes RGB(0x11, 0x22, 0x33).
    return win::RGB((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
}

void JuegoPrueba::EmpezarCaptura() {
    // Token 0 on 10 with a forced 3 lands on 13, where token 8 stands.
    PonerFicha(0, 10);
    PonerFicha(8, 13);
    ForzarDado(3);
    V().Reglas().PasarTurno();
}

bool JuegoPrueba::PeliculaDeMovimiento() {
    const int t = V().Animacion().Pelicula().Trayec();
    // Only tracks 1 to 28 count as a movement film.
    return V().Animacion().PeliculaActiva() && t >= 1 && t <= 28;
}

std::string JuegoPrueba::JugarHastaElFinal(int maximo, const std::function<void()>& antes,
                                           const std::function<void()>& despues) {
    // Stops at Game Over or after `maximo` ticks. Invariants are skipped while a movement film
    // runs. It returns the first failure with its tick number, or an empty string.
    for (int tick = 0; tick < maximo && !Ventana().JuegoFinalizado[0].Visible(); ++tick) {
        if (antes) antes();
        Tick();
        if (!PeliculaDeMovimiento()) {
            const std::string fallo = ComprobarInvariantes(Juego());
            if (!fallo.empty()) return "tick " + std::to_string(tick) + ": " + fallo;
        }
        if (despues) despues();
    }
    return "";
}

} // namespace tesk::prueba
