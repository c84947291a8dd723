/*
 * Builds WAVE files in memory, all fields little-endian. Trozo wraps a body as a chunk,
 * CuerpoFormato writes the body of "fmt ", and Riff puts chunks after "WAVE" under a RIFF header.
 * CrearWave joins them into a PCM file (format code 1) holding a 440 Hz sine.
 */
#include "tests/media/FabricaWave.h"

#include <cmath>

namespace tesk::prueba {
namespace {

// Low byte first, as RIFF needs.
void Poner16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}

void Poner32(std::vector<uint8_t>& v, uint32_t x) {
  Poner16(v, static_cast<uint16_t>(x));
  Poner16(v, static_cast<uint16_t>(x >> 16));
}

std::vector<uint8_t> Tono(FormatoPrueba formato, uint32_t ms) {
  // The number of sample frames, truncated. 500 ms at 11025 Hz gives 5512.
  const uint32_t cuadros = formato.frecuencia * ms / 1000;
  std::vector<uint8_t> muestras;
  for (uint32_t i = 0; i < cuadros; ++i) {
    const double onda = std::sin(2.0 * M_PI * 440.0 * i / formato.frecuencia);
    for (uint16_t c = 0; c < formato.canales; ++c) {
      if (formato.bits == 8) {
        // 8-bit samples are unsigned around 128. An amplitude of 60 keeps them between 68 and 188.
        muestras.push_back(static_cast<uint8_t>(128 + 60 * onda));
      } else {
        // 16-bit samples are signed. Going through int16_t to uint16_t keeps their
        // two's-complement bytes.
        Poner16(muestras, static_cast<uint16_t>(static_cast<int16_t>(8000 * onda)));
      }
    }
  }
  return muestras;
}

}  // namespace

// The size field counts the body only. A pad byte follows an odd body so the next chunk starts on
// an even offset: a 3-byte body gives size 3 and 12 bytes in all.
std::vector<uint8_t> Trozo(const char etiqueta[4], const std::vector<uint8_t>& cuerpo) {
  std::vector<uint8_t> t(etiqueta, etiqueta + 4);
  Poner32(t, static_cast<uint32_t>(cuerpo.size()));
  t.insert(t.end(), cuerpo.begin(), cuerpo.end());
  if (cuerpo.size() % 2 != 0) t.push_back(0);
  return t;
}

std::vector<uint8_t> CuerpoFormato(uint16_t codigo, FormatoPrueba formato) {
  std::vector<uint8_t> f;
  // Block align is the bytes of one frame: 2 channels of 16 bits give 4, and the defaults give 1.
  // The byte rate after it is frecuencia × bloque, 11025 for the defaults.
  const uint16_t bloque = static_cast<uint16_t>(formato.canales * formato.bits / 8);
  Poner16(f, codigo);
  Poner16(f, formato.canales);
  Poner32(f, formato.frecuencia);
  Poner32(f, formato.frecuencia * bloque);
  Poner16(f, bloque);
  Poner16(f, formato.bits);
  return f;
}

std::vector<uint8_t> Riff(const std::vector<std::vector<uint8_t>>& trozos) {
  std::vector<uint8_t> cuerpo{'W', 'A', 'V', 'E'};
  for (const auto& t : trozos) cuerpo.insert(cuerpo.end(), t.begin(), t.end());
  std::vector<uint8_t> riff{'R', 'I', 'F', 'F'};
  // The RIFF size counts from "WAVE" to the end, not the first 8 bytes.
  Poner32(riff, static_cast<uint32_t>(cuerpo.size()));
  riff.insert(riff.end(), cuerpo.begin(), cuerpo.end());
  return riff;
}

std::vector<uint8_t> CrearWave(FormatoPrueba formato, uint32_t ms) {
  return Riff({Trozo("fmt ", CuerpoFormato(1, formato)), Trozo("data", Tono(formato, ms))});
}

}  // namespace tesk::prueba
