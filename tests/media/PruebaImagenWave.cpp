/*
 * Checks LeerImagenWave, which reads a RIFF wave image held in memory and gives back the sample
 * rate, bit depth, channel count, sample byte count, a pointer to the samples inside the image and
 * a duration in milliseconds. The images come from the CrearWave, Riff, Trozo and CuerpoFormato
 * helpers. One parameterized test covers four playable formats. Other tests cover skipping foreign
 * chunks and their padding, rejecting images that are not playable PCM, and trimming a trailing
 * partial frame.
 */
#include <gtest/gtest.h>

#include "platform/media/ImagenWave.h"
#include "tests/media/FabricaWave.h"

namespace tesk::medios {
namespace {

using prueba::CrearWave;
using prueba::CuerpoFormato;
using prueba::FormatoPrueba;
using prueba::Riff;
using prueba::Trozo;

// One format, the length in ms asked of CrearWave, and the sample byte count expected back, for
// example 11025 Hz × 1 byte × 1 channel × 0.2 s = 2205, or 22050 × 2 bytes × 2 channels × 0.1 s =
// 8820.
struct CasoFormato {
  FormatoPrueba formato;
  uint32_t ms;
  size_t bytes;
};

class FormatosDelJuego : public testing::TestWithParam<CasoFormato> {};

TEST_P(FormatosDelJuego, DaMuestrasYDuracion) {
  const CasoFormato caso = GetParam();
  const auto imagen = CrearWave(caso.formato, caso.ms);
  const auto w = LeerImagenWave(imagen.data());
  ASSERT_TRUE(w);
  EXPECT_EQ(w->frecuencia, caso.formato.frecuencia);
  EXPECT_EQ(w->bitsPorMuestra, caso.formato.bits);
  EXPECT_EQ(w->canales, caso.formato.canales);
  EXPECT_EQ(w->bytesMuestras, caso.bytes);
  EXPECT_EQ(w->DuracionMs(), caso.ms);
  // 44 is the 12-byte RIFF header, plus an 8-byte fmt chunk header with its 16-byte body, plus the
  // 8-byte data chunk header.
  EXPECT_EQ(w->muestras, imagen.data() + 44);
}

INSTANTIATE_TEST_SUITE_P(Todos, FormatosDelJuego,
                         testing::Values(CasoFormato{{11025, 8, 1}, 200, 2205},
                                         CasoFormato{{32075, 8, 1}, 1000, 32075},
                                         CasoFormato{{44100, 16, 1}, 500, 44100},
                                         CasoFormato{{22050, 16, 2}, 100, 8820}));

// Format body with tag 1, which is PCM, at 11025 Hz, 8-bit and mono, used as the playable format
// in the cases below.
std::vector<uint8_t> Pcm8() { return CuerpoFormato(1, {11025, 8, 1}); }

TEST(ImagenWave, SaltaTrozosAjenosYRelleno) {
  // An odd-sized chunk before the format is padded to even length.
  const auto imagen = Riff({Trozo("LIST", {1, 2, 3}), Trozo("fmt ", Pcm8()), Trozo("data", {7, 8, 9})});
  const auto w = LeerImagenWave(imagen.data());
  ASSERT_TRUE(w);
  // The reader has to step over the 3-byte LIST chunk and its pad byte to reach fmt, and 3 bytes
  // of 8-bit mono are three whole frames.
  EXPECT_EQ(w->bytesMuestras, 3u);
  EXPECT_EQ(w->muestras[0], 7);
}

TEST(ImagenWave, RechazaLoQueNoEsPcmReproducible) {
  std::vector<uint8_t> truncada = Riff({Trozo("fmt ", Pcm8()), Trozo("data", {1, 2, 3, 4})});
  // Byte 40 is the low byte of the data chunk's size: 12 bytes of RIFF header plus 24 of fmt put
  // the data id at 36..39 and its size at 40..43.
  truncada[40] = 200;  // the data chunk claims more than the file holds
  std::vector<uint8_t> noRiff = CrearWave({}, 10);
  noRiff[0] = 'X';
  // Every image here must be refused; the index printed on failure is its place in this list.
  const std::vector<std::vector<uint8_t>> malas{
      truncada,
      noRiff,
      Riff({Trozo("fmt ", CuerpoFormato(2, {11025, 8, 1})), Trozo("data", {1, 2})}),  // compressed
      Riff({Trozo("fmt ", CuerpoFormato(1, {11025, 24, 1})), Trozo("data", {1, 2, 3})}),
      Riff({Trozo("fmt ", CuerpoFormato(1, {11025, 8, 0})), Trozo("data", {1, 2})}),
      Riff({Trozo("fmt ", CuerpoFormato(1, {0, 8, 1})), Trozo("data", {1, 2})}),
      Riff({Trozo("data", {1, 2}), Trozo("fmt ", Pcm8())}),  // samples before their format
      Riff({Trozo("fmt ", {1, 0, 1, 0})}),                   // format too short
      Riff({Trozo("fmt ", Pcm8())}),                          // no samples at all
  };
  for (size_t i = 0; i < malas.size(); ++i) {
    EXPECT_FALSE(LeerImagenWave(malas[i].data())) << "case " << i;
  }
  EXPECT_FALSE(LeerImagenWave(nullptr));
}

TEST(ImagenWave, DescartaUnCuadroIncompleto) {
  const auto imagen = Riff({Trozo("fmt ", CuerpoFormato(1, {44100, 16, 1})), Trozo("data", {1, 2, 3})});
  const auto w = LeerImagenWave(imagen.data());
  ASSERT_TRUE(w);
  // A 16-bit mono frame is 2 bytes, so of the 3 data bytes the odd one is dropped: 3 − 3 % 2 = 2.
  EXPECT_EQ(w->bytesMuestras, 2u);
}

}  // namespace
}  // namespace tesk::medios
