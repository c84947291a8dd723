#pragma once

// Length and bar marks of each player's tune, in milliseconds: mark 0 is
// the tune's length, mark 1 its start, marks 2-17 the bars at which a
// change of tune may happen (0 where a tune has fewer marks). Index 1-4 is
// the player.

#include <array>

namespace tesk {

constexpr int kMarcasPorTema = 18;

inline constexpr std::array<std::array<int, kMarcasPorTema>, 5> kMarcasMusica{{
    {},
    {55100, 0, 3666, 7366, 11033, 18433, 22133, 25800, 29500, 33200, 36900, 40566, 44266, 47966, 51666, 55100, 0, 0},
    {65100, 0, 4333, 8700, 13066, 17433, 21800, 26103, 30500, 32700, 34866, 39233, 43600, 47966, 52333, 56700, 61066, 65100},
    {46433, 0, 3066, 6166, 9266, 12366, 15466, 18533, 21633, 24733, 27833, 31700, 34033, 37133, 40233, 43333, 46433, 0},
    {68533, 0, 4533, 9100, 13666, 18266, 22833, 27400, 31966, 36533, 41100, 47966, 52533, 59400, 63966, 68533, 0, 0},
}};

} // namespace tesk
