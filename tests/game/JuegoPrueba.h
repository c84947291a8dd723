#pragma once

// The game program started as its entry starts it, offscreen, on the
// virtual clock, with fake media devices, scripted message boxes, muted
// sounds and a settings folder of its own; the die draws from a seed.

#include "game/Programa.h"
#include "game/rules/AzarSembrado.h"
#include "tests/game/MediosFalsos.h"

#include <functional>
#include <string>

namespace tesk::prueba {

constexpr int kTick = 65;

// How a game under test meets time and media: the virtual clock and the fake
// devices, or the real clock and the real devices on the silent output.
enum class Dispositivos { Falsos, Reales };

class JuegoPrueba {
public:
    explicit JuegoPrueba(unsigned semilla = 7, const std::string& carpeta = TESK_PROGRAM_DIR,
                         Dispositivos dispositivos = Dispositivos::Falsos);
    ~JuegoPrueba();
    JuegoPrueba(const JuegoPrueba&) = delete;
    JuegoPrueba& operator=(const JuegoPrueba&) = delete;

    VentanaJuego& V() { return programa_.Ventana(); }
    Form1& Ventana() { return V().Ventana(); }
    EstadoJuego& Juego() { return V().Juego(); }
    EstadoVentana& Estado() { return V().Estado(); }
    const DatosPrograma& Datos() const { return programa_.Datos(); }
    MediosFalsos& Medios() { return *medios_; }
    const std::string& CarpetaAjustes() const { return ajustes_; }

    // `n` ticks of the main timer, the window's events handled after each.
    void Tick(int n = 1);
    // Ticks until `hecho` holds; false when it did not within `maximo`.
    bool TickHasta(const std::function<bool()>& hecho, int maximo);
    // The first tick: the window shows.
    void Mostrar() { Tick(); }
    // Options > Demo, as a click on the menu item does it.
    void EmpezarDemo();
    // Seats the teams (0 none, 1 computer, -1 person) and resets the board as
    // a new game does; the first turn is not given yet.
    void PrepararPartida(const std::array<int, kJugadores + 1>& tipos);
    // Puts token `ficha` on `casilla` (a goal holds it without a record),
    // keeping squares and records in step, and draws it.
    void PonerFicha(int ficha, int casilla);
    // The next throw gives `valor`.
    void ForzarDado(int valor);
    // The tiger's token 0 on square 10 and the flamingo's token 8 on 13, the
    // die forced to a 3 and the turn given: the tiger's throw captures.
    void EmpezarCaptura();
    // A move's film (not the die's) is playing.
    bool PeliculaDeMovimiento();
    // Ticks until the game-over display shows, at most `maximo` times, with
    // `antes` run before each tick and `despues` after it; the game's
    // invariants are checked after each tick that leaves no move half drawn.
    // The first one broken, with its tick, which ends the play; "" when none.
    std::string JugarHastaElFinal(int maximo, const std::function<void()>& antes = {},
                                  const std::function<void()>& despues = {});

private:
    AzarSembrado azar_;
    std::string ajustes_;
    MediosFalsos* medios_;
    Programa programa_;
};

// A bitmap resource, read pixel by pixel.
class MapaDeBits {
public:
    explicit MapaDeBits(int id);
    ~MapaDeBits();
    MapaDeBits(const MapaDeBits&) = delete;
    MapaDeBits& operator=(const MapaDeBits&) = delete;
    win::COLORREF Pixel(int x, int y) const;

private:
    win::HBITMAP bitmap_;
    win::HDC dc_;
    win::HBITMAP antes_{};
};

// Pixel (x, y) of bitmap resource `id`.
win::COLORREF PixelDeBitmap(int id, int x, int y);
// What the box's window shows at (x, y): its image, labels and clips.
win::COLORREF PixelMostrado(forms::PictureBox& caja, int x, int y);
// A 0x00RRGGBB colour as a pixel reads.
win::COLORREF ColorRef(std::uint32_t rrggbb);

} // namespace tesk::prueba
