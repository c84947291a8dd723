#include <gtest/gtest.h>

#include "mixer/LineasMezclador.h"
#include "platform/media/BibliotecaZRLib.h"
#include "tests/media/LecturaAlsa.h"

namespace tesk::platform {
namespace {

using namespace mezclador;
using prueba::LecturaAlsa;

struct CasoLinea {
  int32_t componente;
  const char* volumen;   // the element its volume control sets
  const char* silencio;  // the element its mute control switches
  int32_t porcentaje;
};

class LineasDeLaTarjeta : public testing::TestWithParam<CasoLinea> {
 protected:
  void SetUp() override { ASSERT_NE(zr_.AbrirMixer(), 0); }
  void TearDown() override { EXPECT_NE(zr_.CerrarMixer(), 0); }

  BibliotecaZRLib zr_{TESK_CARPETA_PROGRAMA};
};

// The test card has a master volume and switch and a PCM volume: wave-out
// sets PCM, and the synthesizer, with no element of its own, falls back to it.
TEST_P(LineasDeLaTarjeta, FijanElVolumenYElSilencioDeSuElemento) {
  const CasoLinea& c = GetParam();
  int32_t linea = 0;
  int32_t volumen = 0;
  int32_t silencio = 0;
  int32_t cantidad = 0;
  ASSERT_NE(zr_.BuscarIdComponente(c.componente, linea), 0);
  ASSERT_NE(zr_.BuscarIdControl(linea, CONTROL_VOLUMEN, volumen, cantidad), 0);
  ASSERT_NE(zr_.BuscarIdControl(linea, CONTROL_SILENCIO, silencio, cantidad), 0);

  ASSERT_NE(zr_.CambiarPorcentajeFader(volumen, c.porcentaje), 0);
  EXPECT_EQ(LecturaAlsa().Volumen(c.volumen),
            VolumenDePorcentaje(c.porcentaje, 0, LecturaAlsa().Maximo(c.volumen)));
  ASSERT_NE(zr_.CambiarEstadoSwitch(silencio, 1), 0);
  EXPECT_EQ(LecturaAlsa().Interruptor(c.silencio), 0) << "muted";
  ASSERT_NE(zr_.CambiarEstadoSwitch(silencio, 0), 0);
  EXPECT_EQ(LecturaAlsa().Interruptor(c.silencio), 1) << "sounding";
  // A volume id is no switch, and a switch id no volume.
  EXPECT_EQ(zr_.CambiarEstadoSwitch(volumen, 0), 0);
  EXPECT_EQ(zr_.CambiarPorcentajeFader(silencio, 10), 0);
}

INSTANTIATE_TEST_SUITE_P(Lineas, LineasDeLaTarjeta,
                         testing::Values(CasoLinea{COMPONENTE_ALTAVOCES, "Master", "Master", 40},
                                         CasoLinea{COMPONENTE_WAVE, "PCM", "Master", 95},
                                         CasoLinea{COMPONENTE_SINTETIZADOR, "PCM", "Master", 5}));

TEST(TarjetaDePrueba, CerradoElMezcladorNadaSeFija) {
  BibliotecaZRLib zr(TESK_CARPETA_PROGRAMA);
  ASSERT_NE(zr.AbrirMixer(), 0);
  int32_t linea = 0;
  int32_t volumen = 0;
  int32_t cantidad = 0;
  ASSERT_NE(zr.BuscarIdComponente(COMPONENTE_ALTAVOCES, linea), 0);
  ASSERT_NE(zr.BuscarIdControl(linea, CONTROL_VOLUMEN, volumen, cantidad), 0);
  EXPECT_NE(zr.CerrarMixer(), 0);
  EXPECT_EQ(zr.CambiarPorcentajeFader(volumen, 50), 0);
  EXPECT_EQ(zr.CerrarMixer(), 0);
  EXPECT_EQ(zr.BuscarIdComponente(COMPONENTE_WAVE, linea), 0);
}

}  // namespace
}  // namespace tesk::platform
