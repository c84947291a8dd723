#pragma once
// Tunes and clips made on disk for the tests of the media devices.

#include <cstdint>
#include <filesystem>
#include <string>

namespace tesk::prueba {

// A fresh folder of its own under the temporary folder.
std::filesystem::path CarpetaTemporal(const std::string& nombre);

// A MIDI file of `notas` quarter notes at 120 beats a minute: 500 ms each.
void CrearMidi(const std::filesystem::path& ruta, int notas);

struct ClipPrueba {
  int ancho = 64;
  int alto = 48;
  int cuadros = 10;
  int porSegundo = 10;
  uint32_t color = 0xFF0000;  // 0xRRGGBB of every frame
  bool conSonido = false;
};

// An AVI file of uncompressed frames of one colour, made with GStreamer.
void CrearAvi(const std::filesystem::path& ruta, const ClipPrueba& clip);

}  // namespace tesk::prueba
