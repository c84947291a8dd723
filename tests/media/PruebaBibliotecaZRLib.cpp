/*
 * Tests BibliotecaZRLib, which loads the mixer library from a given folder. From a folder with no
 * library, every call returns 0 and leaves its outputs alone. The library must not be found on the
 * search path. A planted library with an entry missing must make calls fail. The program's own
 * library must set the speaker volume, which is then read back straight from ALSA, or every call
 * must fail cleanly when there is no card.
 */
#include <gtest/gtest.h>

#include <alsa/asoundlib.h>

#include <filesystem>

#include "mixer/LineasMezclador.h"
#include "mixer/MezcladorAlsa.h"
#include "platform/media/BibliotecaZRLib.h"

namespace tesk::platform {
namespace {

namespace fs = std::filesystem;
using namespace mezclador;

// The folder is never given a library. It has the same path on every run and is not removed.
fs::path CarpetaVacia() {
  const fs::path carpeta = fs::temp_directory_path() / "tesk-zrlib-vacia";
  fs::create_directories(carpeta);
  return carpeta;
}

TEST(BibliotecaZRLib, SinBibliotecaCadaLlamadaFallaSinTocarNada) {
  BibliotecaZRLib zr(CarpetaVacia());
  EXPECT_FALSE(zr.Cargada());
  int32_t id = -1;
  int32_t cantidad = -1;
  EXPECT_EQ(zr.AbrirMixer(), 0);
  EXPECT_EQ(zr.BuscarIdComponente(COMPONENTE_ALTAVOCES, id), 0);
  EXPECT_EQ(zr.BuscarIdControl(1, CONTROL_VOLUMEN, id, cantidad), 0);
  EXPECT_EQ(zr.CambiarPorcentajeFader(0x11, 50), 0);
  EXPECT_EQ(zr.CambiarEstadoSwitch(0x12, 0), 0);
  EXPECT_EQ(zr.CerrarMixer(), 0);
  // Failed calls must not write their out-parameters.
  EXPECT_EQ(id, -1);
  EXPECT_EQ(cantidad, -1);
}

// The planted library lies on LD_LIBRARY_PATH (see CMakeLists.txt): a load by
// bare name would find it, a load from the program folder must not.
TEST(BibliotecaZRLib, NoBuscaFueraDeSuCarpeta) {
  // Without LD_LIBRARY_PATH the check would prove nothing, so the test stops here.
  ASSERT_NE(std::getenv("LD_LIBRARY_PATH"), nullptr);
  BibliotecaZRLib zr(CarpetaVacia());
  EXPECT_EQ(zr.AbrirMixer(), 0);
}

TEST(BibliotecaZRLib, UnaEntradaQueFaltaDaFallo) {
  // The planted library loads. AbrirMixer's 7 comes back from it, while the other calls are
  // expected to fail with 0.
  BibliotecaZRLib zr(TESK_CARPETA_PLANTADA);
  ASSERT_TRUE(zr.Cargada());
  EXPECT_EQ(zr.AbrirMixer(), 7);
  int32_t id = 0;
  EXPECT_EQ(zr.BuscarIdComponente(COMPONENTE_WAVE, id), 0);
  EXPECT_EQ(zr.CambiarPorcentajeFader(0x11, 50), 0);
  EXPECT_EQ(zr.CerrarMixer(), 0);
}

// valor starts at -1, so a read that never happened shows up as -1.
struct VolumenAlsa {
  long valor = -1;
  long minimo = 0;
  long maximo = 0;
};

// Read straight from ALSA, past the library.
VolumenAlsa LeerVolumen(const std::string& elemento) {
  // A new mixer is opened for each reading, so the value is the card's current one and not one
  // loaded earlier. Only the front-left channel is read.
  VolumenAlsa v;
  snd_mixer_t* m = nullptr;
  snd_mixer_selem_id_t* id = nullptr;
  snd_mixer_open(&m, 0);
  snd_mixer_attach(m, "default");
  snd_mixer_selem_register(m, nullptr, nullptr);
  snd_mixer_load(m);
  snd_mixer_selem_id_malloc(&id);
  snd_mixer_selem_id_set_name(id, elemento.c_str());
  snd_mixer_elem_t* e = snd_mixer_find_selem(m, id);
  snd_mixer_selem_get_playback_volume_range(e, &v.minimo, &v.maximo);
  snd_mixer_selem_get_playback_volume(e, SND_MIXER_SCHN_FRONT_LEFT, &v.valor);
  snd_mixer_selem_id_free(id);
  snd_mixer_close(m);
  return v;
}

// The program's own library against this machine's sound card, if any.
TEST(BibliotecaZRLib, LaDelProgramaFijaElVolumenDeLaTarjeta) {
  // TESK_CARPETA_PROGRAMA is where the program's own library is expected. The test fails at once
  // if it does not load.
  BibliotecaZRLib zr(TESK_CARPETA_PROGRAMA);
  ASSERT_TRUE(zr.Cargada());
  int32_t linea = 0;
  // With no card, AbrirMixer returns 0 and the rest is skipped after checking that the other calls
  // fail.
  if (zr.AbrirMixer() == 0) {
    // No card: every call fails, none crashes.
    EXPECT_EQ(zr.BuscarIdComponente(COMPONENTE_ALTAVOCES, linea), 0);
    EXPECT_EQ(zr.CambiarPorcentajeFader(0x11, 50), 0);
    EXPECT_EQ(zr.CambiarEstadoSwitch(0x12, 0), 0);
    EXPECT_EQ(zr.CerrarMixer(), 0);
    GTEST_SKIP() << "no sound card: the read-back of a volume needs one";
  }
  // The speaker line gives the volume control, which is set to 40%. MezcladorAlsa then finds the
  // ALSA element for that line, and the element's raw value must equal VolumenDePorcentaje(40)
  // over its own range.
  ASSERT_NE(zr.BuscarIdComponente(COMPONENTE_ALTAVOCES, linea), 0);
  int32_t control = 0;
  int32_t cantidad = 0;
  ASSERT_NE(zr.BuscarIdControl(linea, CONTROL_VOLUMEN, control, cantidad), 0);
  ASSERT_NE(zr.CambiarPorcentajeFader(control, 40), 0);
  MezcladorAlsa alsa;
  ASSERT_TRUE(alsa.Abrir());
  const auto elemento = ElementoDeControl(linea, TipoControl::Volumen, alsa.Elementos());
  ASSERT_TRUE(elemento);
  const VolumenAlsa leido = LeerVolumen(*elemento);
  EXPECT_EQ(leido.valor, VolumenDePorcentaje(40, leido.minimo, leido.maximo));
  // A nonzero result from CerrarMixer means the close succeeded.
  EXPECT_NE(zr.CerrarMixer(), 0);
}

}  // namespace
}  // namespace tesk::platform
