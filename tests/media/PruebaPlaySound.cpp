/*
 * Checks PlaySound on in-memory WAVE images from CrearWave: playing in the background or waiting,
 * refusal under SND_NOSTOP while a sound plays, stopping by a null call or by a call without
 * SND_NOSTOP, and rejection of images that cannot play. TearDown stops any sound, so each test
 * begins with a free output.
 */
#include <gtest/gtest.h>

#include "platform/media/PlaySound.h"
#include "tests/media/FabricaWave.h"
#include "tests/media/Plazo.h"

namespace tesk::win {
namespace {

using prueba::CrearWave;
using prueba::Llega;
using prueba::MsQueTarda;

// SND_ASYNC returns at once while the sound plays; SND_NOSTOP makes the call fail rather than cut
// a sound already playing.
constexpr uint32_t kEnFondo = SND_MEMORY | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT | SND_ASYNC;
// Without SND_ASYNC the call returns only when the sound has ended.
constexpr uint32_t kEsperando = SND_MEMORY | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT;

class PlaySoundPrueba : public testing::Test {
 protected:
  void TearDown() override { PlaySound(nullptr, nullptr, 0); }

  const std::vector<uint8_t> corto_ = CrearWave({11025, 8, 1}, 20);
};

TEST_F(PlaySoundPrueba, UnSegundoSonidoSeDescartaMientrasSuenaElPrimero) {
  const auto largo = CrearWave({44100, 16, 1}, 400);
  long long hastaAceptar = 0;
  const long long total = MsQueTarda([&] {
    ASSERT_EQ(PlaySound(largo.data(), nullptr, kEnFondo), 1);
    EXPECT_EQ(PlaySound(corto_.data(), nullptr, kEnFondo), 0);
    EXPECT_EQ(PlaySound(corto_.data(), nullptr, kEsperando), 0);
    const auto inicio = std::chrono::steady_clock::now();
    // Accepted only once the 400 ms sound has ended, so the lambda lasts at least that long; 380
    // leaves room for timer rounding.
    ASSERT_TRUE(Llega([&] { return PlaySound(corto_.data(), nullptr, kEnFondo) != 0; }));
    hastaAceptar = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now() - inicio).count();
  });
  // Dropped for as long as the first sound lasts, and no longer.
  EXPECT_GE(total, 380);
  EXPECT_LT(hastaAceptar, 3000);
}

TEST_F(PlaySoundPrueba, EsperandoVuelveAlAcabarElSonido) {
  const auto sonido = CrearWave({32075, 8, 1}, 300);
  int32_t resultado = 0;
  const long long ms = MsQueTarda([&] { resultado = PlaySound(sonido.data(), nullptr, kEsperando); });
  EXPECT_EQ(resultado, 1);
  // 280 and 5000 bound the 300 ms sound with slack either side.
  EXPECT_GE(ms, 280);
  EXPECT_LT(ms, 5000);
  // It has ended: the next one is taken at once.
  EXPECT_EQ(PlaySound(corto_.data(), nullptr, kEnFondo), 1);
}

TEST_F(PlaySoundPrueba, SinSonidoDetieneElQueSuena) {
  const auto largo = CrearWave({11025, 8, 1}, 3000);
  ASSERT_EQ(PlaySound(largo.data(), nullptr, kEnFondo), 1);
  EXPECT_NE(PlaySound(nullptr, nullptr, 0), 0);
  EXPECT_EQ(PlaySound(corto_.data(), nullptr, kEnFondo), 1);
}

TEST_F(PlaySoundPrueba, SinNoStopElNuevoCortaAlQueSuena) {
  const auto largo = CrearWave({11025, 8, 1}, 3000);
  ASSERT_EQ(PlaySound(largo.data(), nullptr, kEnFondo), 1);
  // Without SND_NOSTOP the second long sound replaces the first, and it keeps the output busy in
  // turn.
  EXPECT_EQ(PlaySound(largo.data(), nullptr, SND_MEMORY | SND_ASYNC), 1);
  EXPECT_EQ(PlaySound(corto_.data(), nullptr, kEnFondo), 0);
}

TEST_F(PlaySoundPrueba, LoQueNoPuedeSonarDaCeroYNoOcupaLaSalida) {
  std::vector<uint8_t> roto = corto_;
  roto[20] = 3;  // a format code we do not play
  EXPECT_EQ(PlaySound(roto.data(), nullptr, kEnFondo), 0);
  EXPECT_EQ(PlaySound(roto.data(), nullptr, kEsperando), 0);
  // A name rather than a memory image does not play, and SND_NODEFAULT keeps a fallback sound from
  // playing instead.
  EXPECT_EQ(PlaySound("SystemAsterisk", nullptr, SND_ASYNC | SND_NODEFAULT), 0);
  EXPECT_EQ(PlaySound(corto_.data(), nullptr, kEnFondo), 1);
}

}  // namespace
}  // namespace tesk::win
