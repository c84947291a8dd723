#pragma once

// The fixed numbers of the board: its numbering, the squares that matter to
// each team, the bends of the path, the sprite cells and foot points of the
// tokens, and the pixel geometry of the path and the nests.

#include "Punto.h"

#include <array>

namespace tesk {

constexpr int kJugadores = 4;
constexpr int kFichas = 16;
constexpr int kCasillas = 116;
constexpr int kUltimaCasillaPista = 68;
constexpr int kUltimaCasillaColumna = 100;
constexpr int kSlotsMuralla = 8;
constexpr int kCuadrosFicha = 9;      // frames 0-3 facing, 4-7 wall pose, 8 in the nest
constexpr int kCuadroEnCasa = 8;

// Board numbering of player p (1-4).
constexpr int CasillaSalida(int p) { return 17 * p - 12; }
constexpr int PrimeraCasillaColumna(int p) { return 8 * p + 61; }
constexpr int CasillaMeta(int p) { return 8 * p + 68; }
constexpr int PrimeraCasillaCasa(int p) { return 4 * p + 97; }
constexpr int JugadorDeFicha(int t) { return t / 4 + 1; }
constexpr int PrimeraFicha(int p) { return 4 * (p - 1); }

constexpr bool EsPista(int s) { return s >= 1 && s <= kUltimaCasillaPista; }
constexpr bool EsColumna(int s) { return s > kUltimaCasillaPista && s <= kUltimaCasillaColumna; }
constexpr bool EsCasa(int s) { return s > kUltimaCasillaColumna && s <= kCasillas; }

// Last track square of each player before its home column (index 1-4).
inline constexpr std::array<int, 5> kEntradas{0, 68, 17, 34, 51};

// Where the straight stretches of the path begin (index 1-17); x.5 lies
// between squares x and x+1.
inline constexpr std::array<float, 18> kEsquinas{
    0.0f, 1.0f, 8.5f, 16.0f, 18.0f, 25.5f, 33.0f, 35.0f, 42.5f, 50.0f,
    52.0f, 59.5f, 67.0f, 69.0f, 77.0f, 85.0f, 93.0f, 101.0f};

// Wall squares of the eight wall slots (index 1-8).
inline constexpr std::array<int, 9> kCasillasMuralla{0, 12, 17, 29, 34, 46, 51, 63, 68};

// The wall slot of each square, 0 for a square that is no wall square.
inline constexpr std::array<int, kCasillas + 1> kSlotsPorCasilla = [] {
    std::array<int, kCasillas + 1> porCasilla{};
    for (int k = 1; k <= kSlotsMuralla; ++k) porCasilla[kCasillasMuralla[k]] = k;
    return porCasilla;
}();

// The wall slot (1-8) whose wall square is `casilla`, or 0: each wall square
// belongs to one slot, so a look-up replaces a scan of the slots.
constexpr int SlotMuralla(int casilla) {
    return casilla >= 0 && casilla <= kCasillas ? kSlotsPorCasilla[casilla] : 0;
}

// Sprite cell of each player, and of the big die at index 5.
inline constexpr std::array<Punto, 6> kTamFicha{
    Punto{0, 0}, Punto{60, 60}, Punto{50, 50}, Punto{60, 60}, Punto{50, 50}, Punto{80, 80}};

// Foot point of each frame, relative to the sprite's top-left: [player][frame].
inline constexpr std::array<std::array<Punto, kCuadrosFicha>, 5> kPuntoApoyo{{
    {},
    {{{35, 46}, {26, 46}, {28, 43}, {35, 44}, {36, 43}, {36, 41}, {28, 42}, {22, 46}, {28, 48}}},
    {{{26, 42}, {19, 41}, {21, 31}, {30, 33}, {31, 36}, {29, 44}, {23, 30}, {18, 39}, {27, 42}}},
    {{{30, 43}, {31, 45}, {30, 48}, {29, 48}, {29, 48}, {34, 50}, {25, 40}, {22, 48}, {31, 45}}},
    {{{26, 37}, {24, 37}, {24, 35}, {26, 34}, {29, 35}, {30, 40}, {21, 34}, {22, 37}, {24, 37}}},
}};

// Top of each player's band in the token sheet (two cells high: images, masks).
inline constexpr std::array<int, 5> kBandaHojaFichas{0, 0, 120, 220, 340};

// Foot point of each nest square 101-116 (index square - 101).
inline constexpr std::array<Punto, 16> kPuntosCasa{{
    {319, 106}, {283, 82}, {319, 60}, {357, 82},
    {170, 215}, {132, 238}, {96, 215}, {132, 192},
    {319, 325}, {357, 347}, {319, 371}, {283, 347},
    {470, 215}, {506, 192}, {544, 215}, {506, 238},
}};

// Corner points of the path (index 1-16): the twelve bends of the ring at
// kEsquinas 1-12, then the first squares of the four home columns.
inline constexpr std::array<Punto, 17> kPuntosEsquina{{
    {0, 0},
    {422, 97}, {319, 169}, {217, 97}, {152, 142}, {254, 215}, {152, 286},
    {216, 332}, {319, 260}, {421, 332}, {485, 286}, {381, 215}, {485, 142},
    {439, 129}, {198, 129}, {198, 300}, {439, 300},
}};

// Vectors of the closing edge (12) and the home columns (13-16), and the
// pixel position of each player's exit square (17-20).
inline constexpr std::array<Punto, 21> kVectoresTramo{{
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {-63, -45}, {-103, 73}, {102, 73}, {102, -71}, {-104, -71},
    {367, 135}, {206, 181}, {271, 294}, {430, 248},
}};

// Top-left of player p's token resting on nest square s.
constexpr Punto CalcularPosicionCasa(int casilla, int jugador) {
    return kPuntosCasa[casilla - 101] - kPuntoApoyo[jugador][kCuadroEnCasa];
}

} // namespace tesk
