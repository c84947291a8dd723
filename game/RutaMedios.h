#pragma once

// Where the tunes and clips lie: under the program folder, named by number.

#include <string>

namespace tesk {

constexpr int kMedioTema = 0;
constexpr int kMedioVideo = 1;

// `carpeta` ends in "\"; kind 0 is a tune "Midi\n.MID", 1 a clip "Video\n.AVI".
std::string ObtenerRutaMedio(const std::string& carpeta, int tipo, int numero);

} // namespace tesk
