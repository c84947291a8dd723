#include <gtest/gtest.h>

#include <filesystem>

#include "mixer/LineasMezclador.h"
#include "platform/media/BibliotecaZRLib.h"

namespace tesk::platform {
namespace {

namespace fs = std::filesystem;
using namespace mezclador;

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
  EXPECT_EQ(id, -1);
  EXPECT_EQ(cantidad, -1);
}

// The planted library lies on LD_LIBRARY_PATH (see CMakeLists.txt): a load by
// bare name would find it, a load from the program folder must not.
TEST(BibliotecaZRLib, NoBuscaFueraDeSuCarpeta) {
  ASSERT_NE(std::getenv("LD_LIBRARY_PATH"), nullptr) << "run it through ctest, which plants the library";
  BibliotecaZRLib zr(CarpetaVacia());
  EXPECT_EQ(zr.AbrirMixer(), 0);
}

TEST(BibliotecaZRLib, UnaEntradaQueFaltaDaFallo) {
  BibliotecaZRLib zr(TESK_CARPETA_PLANTADA);
  ASSERT_TRUE(zr.Cargada());
  EXPECT_EQ(zr.AbrirMixer(), 7);
  int32_t id = 0;
  EXPECT_EQ(zr.BuscarIdComponente(COMPONENTE_WAVE, id), 0);
  EXPECT_EQ(zr.CambiarPorcentajeFader(0x11, 50), 0);
  EXPECT_EQ(zr.CerrarMixer(), 0);
}

// The program's own library on a machine without a sound card: every call
// fails and none crashes. (With a card, the test card's suite covers it.)
TEST(BibliotecaZRLib, SinTarjetaLaDelProgramaFallaSinRomperNada) {
  BibliotecaZRLib zr(TESK_CARPETA_PROGRAMA);
  ASSERT_TRUE(zr.Cargada());
  if (zr.AbrirMixer() != 0) {
    zr.CerrarMixer();
    GTEST_SKIP() << "this machine has a sound card";
  }
  int32_t linea = -1;
  EXPECT_EQ(zr.BuscarIdComponente(COMPONENTE_ALTAVOCES, linea), 0);
  EXPECT_EQ(linea, -1);
  EXPECT_EQ(zr.CambiarPorcentajeFader(0x11, 50), 0);
  EXPECT_EQ(zr.CambiarEstadoSwitch(0x12, 0), 0);
  EXPECT_EQ(zr.CerrarMixer(), 0);
}

}  // namespace
}  // namespace tesk::platform
