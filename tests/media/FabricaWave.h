#pragma once
// WAVE files made in memory for the tests.

#include <cstdint>
#include <vector>

namespace tesk::prueba {

struct FormatoPrueba {
  uint32_t frecuencia = 11025;
  uint16_t bits = 8;
  uint16_t canales = 1;
};

// A complete RIFF WAVE file of a plain tone lasting `ms` milliseconds.
std::vector<uint8_t> CrearWave(FormatoPrueba formato, uint32_t ms);

// The raw parts, for images with unusual layouts: one chunk with its header.
std::vector<uint8_t> Trozo(const char etiqueta[4], const std::vector<uint8_t>& cuerpo);
std::vector<uint8_t> CuerpoFormato(uint16_t codigo, FormatoPrueba formato);
// "RIFF", the length, "WAVE" and the given chunks.
std::vector<uint8_t> Riff(const std::vector<std::vector<uint8_t>>& trozos);

}  // namespace tesk::prueba
