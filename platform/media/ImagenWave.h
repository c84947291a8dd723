#pragma once
// A complete RIFF WAVE file held in memory: where its samples are and how
// they are laid out. Only uncompressed PCM, 8 or 16 bits, is understood.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tesk::medios {

struct ImagenWave {
  uint16_t canales = 0;
  uint32_t frecuencia = 0;
  uint16_t bitsPorMuestra = 0;
  const uint8_t* muestras = nullptr;  // inside the caller's image, not a copy
  size_t bytesMuestras = 0;

  uint32_t BytesPorCuadro() const { return canales * (bitsPorMuestra / 8u); }
  // Length in milliseconds, rounded down.
  uint32_t DuracionMs() const;
};

// Reads the headers of the image at `datos`. The image's length comes from
// its own RIFF header, as a memory image carries no other; every read stays
// inside that length. Empty for anything that is not playable PCM.
std::optional<ImagenWave> LeerImagenWave(const void* datos);

}  // namespace tesk::medios
