#pragma once

// Places on the board picture where the game shows things over the board:
// the small die face of each corner, the speech bubbles, the clips and the
// pictures of the middle. Index 1-4 is the player.

#include "game/rules/Punto.h"

#include <array>

namespace tesk {

// Top-left of the small die face shown in each player's corner.
inline constexpr std::array<Punto, 5> kLugarDadoEsquina{{{}, {442, 8}, {164, 8}, {164, 380}, {442, 380}}};

// Speech bubble of each player: its top-left and the anchor the prompt's
// contents are laid out from.
inline constexpr std::array<Punto, 5> kBocadilloMensaje{{{}, {427, 126}, {182, -2}, {-13, 160}, {222, 303}}};
inline constexpr std::array<Punto, 5> kAnclaMensaje{{{}, {444, 214}, {236, 56}, {18, 214}, {235, 366}}};

// Clips: the character video, the small event clip and ambient clip a (1-4).
inline constexpr std::array<Punto, 5> kLugarVideoPersonaje{{{}, {537, 6}, {29, 14}, {45, 338}, {498, 336}}};
inline constexpr std::array<Punto, 5> kLugarVideoPequeño{{{}, {499, 0}, {0, 0}, {0, 330}, {479, 330}}};
inline constexpr std::array<Punto, 5> kLugarVideoAmbiente{{{}, {508, 0}, {0, 0}, {0, 310}, {505, 310}}};

// A big event clip plays inside the clip frame in the middle of the board.
inline constexpr Punto kLugarVideoGrande{219, 140};
inline constexpr Punto kLugarMarcoVideo{190, 113};
inline constexpr Punto kTamMarcoVideo{260, 216};

// The game-over picture, centred on the board.
inline constexpr Punto kLugarFinJuego{196, 132};
inline constexpr Punto kTamFinJuego{248, 178};

// Clip files "Video/n.AVI": event clip kind k (0-4) of player p, the
// character video of player p, ambient clip a.
constexpr int kClasesVideo = 5;
constexpr int kVideosAmbiente = 4;
constexpr int NumeroVideoEvento(int jugador, int clase) { return kClasesVideo * (jugador - 1) + clase; }
constexpr int NumeroVideoPersonaje(int jugador) { return 19 + jugador; }
constexpr int NumeroVideoAmbiente(int ambiente) { return 23 + ambiente; }
constexpr bool EsVideoGrande(int clase) { return clase > 1; }

} // namespace tesk
