/*
 * Parses the headers of a RIFF WAVE image held in memory. It walks the chunks after the 12-byte
 * RIFF header and reads the format chunk into an ImagenWave. Once a data chunk follows a valid
 * format, it returns the result pointing into the image, not a copy. The only bound on reads is
 * the RIFF length field, capped at 64 MiB.
 */
#include "platform/media/ImagenWave.h"

#include <cstring>
#include <string_view>

namespace tesk::medios {
namespace {

constexpr uint16_t kFormatoPcm = 1;
constexpr size_t kCabeceraRiff = 12;
constexpr size_t kCabeceraTrozo = 8;
constexpr size_t kFormatoMinimo = 16;
// Far beyond any sound effect; guards against a garbage length.
constexpr uint32_t kTamañoMaximo = 64u * 1024u * 1024u;

uint16_t Leer16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t Leer32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool Es(const uint8_t* p, std::string_view etiqueta) { return std::memcmp(p, etiqueta.data(), 4) == 0; }

// Only mono or stereo, 8- or 16-bit, at a non-zero rate passes, which also keeps BytesPorCuadro
// and DuracionMs away from a division by zero.
bool FormatoValido(const ImagenWave& w) {
  return w.canales >= 1 && w.canales <= 2 && w.frecuencia > 0 &&
         (w.bitsPorMuestra == 8 || w.bitsPorMuestra == 16);
}

// The PCM format chunk holds the tag at 0, channels at 2, rate at 4 and bits at 14; the fields
// between are not read.
bool LeerFormato(const uint8_t* trozo, uint32_t tamaño, ImagenWave& w) {
  if (tamaño < kFormatoMinimo || Leer16(trozo) != kFormatoPcm) return false;
  w.canales = Leer16(trozo + 2);
  w.frecuencia = Leer32(trozo + 4);
  w.bitsPorMuestra = Leer16(trozo + 14);
  return FormatoValido(w);
}

}  // namespace

// Example: 88200 bytes of 16-bit stereo are 22050 frames, which at 22050 Hz give 1000 ms.
uint32_t ImagenWave::DuracionMs() const {
  const uint64_t cuadros = bytesMuestras / BytesPorCuadro();
  return static_cast<uint32_t>(cuadros * 1000u / frecuencia);
}

std::optional<ImagenWave> LeerImagenWave(const void* datos) {
  const auto* inicio = static_cast<const uint8_t*>(datos);
  if (inicio == nullptr || !Es(inicio, "RIFF") || !Es(inicio + 8, "WAVE")) return std::nullopt;
  const uint32_t tamañoRiff = Leer32(inicio + 4);
  if (tamañoRiff > kTamañoMaximo) return std::nullopt;
  const size_t total = 8 + static_cast<size_t>(tamañoRiff);

  ImagenWave w;
  bool conFormato = false;
  for (size_t pos = kCabeceraRiff; pos + kCabeceraTrozo <= total;) {
    const uint8_t* trozo = inicio + pos;
    const uint32_t tamaño = Leer32(trozo + 4);
    const size_t cuerpo = pos + kCabeceraTrozo;
    // The check is written as a subtraction so a huge chunk length cannot overflow; cuerpo never
    // passes total because of the loop condition.
    if (total - cuerpo < tamaño) return std::nullopt;
    if (Es(trozo, "fmt ")) {
      if (!LeerFormato(inicio + cuerpo, tamaño, w)) return std::nullopt;
      conFormato = true;
    } else if (Es(trozo, "data") && conFormato) {
      w.muestras = inicio + cuerpo;
      // A trailing partial frame is dropped; for example, 1001 bytes of 16-bit stereo keep 1000.
      w.bytesMuestras = tamaño - tamaño % w.BytesPorCuadro();
      return w;
    }
    pos = cuerpo + tamaño + (tamaño & 1u);  // chunks are padded to even length
  }
  return std::nullopt;
}

}  // namespace tesk::medios
