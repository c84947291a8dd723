/*
 * Checks how DecidirSalidaAudio picks the real or the null audio output from a variable's value
 * and a device probe, and that the test process itself plays through the null output.
 */
#include <gtest/gtest.h>

#include "platform/media/SalidaAudio.h"

namespace tesk::medios {
namespace {

struct CasoSalida {
  const char* variable;
  bool hayDispositivo;
  SalidaAudio esperada;
  // Whether the probe must have been called; in this table only the "null" value decides without
  // it.
  bool sondea;
};

class DecisionDeSalida : public testing::TestWithParam<CasoSalida> {};

TEST_P(DecisionDeSalida, SigueLaVariableYElDispositivo) {
  const CasoSalida c = GetParam();
  bool sondeado = false;
  const auto sonda = [&] {
    sondeado = true;
    return c.hayDispositivo;
  };
  EXPECT_EQ(DecidirSalidaAudio(c.variable, sonda), c.esperada);
  EXPECT_EQ(sondeado, c.sondea);
}

// An unset or empty value falls back to the probe; "real" still probes, and gets Real here because
// a device is present.
INSTANTIATE_TEST_SUITE_P(Casos, DecisionDeSalida,
                         testing::Values(CasoSalida{nullptr, true, SalidaAudio::Real, true},
                                         CasoSalida{nullptr, false, SalidaAudio::Nula, true},
                                         CasoSalida{"null", true, SalidaAudio::Nula, false},
                                         CasoSalida{"", false, SalidaAudio::Nula, true},
                                         CasoSalida{"real", true, SalidaAudio::Real, true}));

TEST(SalidaAudio, LasPruebasSuenanPorLaSalidaNula) {
  EXPECT_EQ(SalidaAudioElegida(), SalidaAudio::Nula);
}

}  // namespace
}  // namespace tesk::medios
