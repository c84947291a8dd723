/*
 * Checks the mixer line tables. They map each component type to a line, pack a line and a control
 * type into a control id and unpack it again, choose which element of a sound card serves a
 * control, and scale a percentage onto an element's volume range. The card lists used here are
 * built by hand, so no real device is involved.
 */
#include <gtest/gtest.h>

#include "mixer/LineasMezclador.h"

namespace tesk::mezclador {
namespace {

// Three components times two control types give six ids. Each must be non-zero, unlike every id
// seen before it, and decode to its own line and type.
TEST(LineasMezclador, CadaLineaYControlTieneUnIdPropioDistintoDeCero) {
  std::vector<int32_t> vistos;
  for (int32_t componente : {COMPONENTE_ALTAVOCES, COMPONENTE_WAVE, COMPONENTE_SINTETIZADOR}) {
    const auto linea = LineaDeComponente(componente);
    ASSERT_TRUE(linea);
    for (int32_t tipo : {CONTROL_VOLUMEN, CONTROL_SILENCIO}) {
      const auto id = IdControl(*linea, tipo);
      ASSERT_TRUE(id);
      EXPECT_NE(*id, 0);
      // Counting before the push means only earlier ids are compared, so a repeated id shows as a
      // count of 1.
      EXPECT_EQ(std::count(vistos.begin(), vistos.end(), *id), 0);
      vistos.push_back(*id);
      const auto decodificado = DecodificarControl(*id);
      ASSERT_TRUE(decodificado);
      EXPECT_EQ(decodificado->idLinea, *linea);
      EXPECT_EQ(decodificado->tipo, tipo == CONTROL_VOLUMEN ? TipoControl::Volumen : TipoControl::Silencio);
    }
  }
}

TEST(LineasMezclador, RechazaTiposEIdsDesconocidos) {
  // 0 and 0x1003 are not component types the table knows, so no line is returned.
  EXPECT_FALSE(LineaDeComponente(0));
  EXPECT_FALSE(LineaDeComponente(0x1003));
  EXPECT_FALSE(IdControl(0, CONTROL_VOLUMEN));
  EXPECT_FALSE(IdControl(4, CONTROL_VOLUMEN));
  EXPECT_FALSE(IdControl(1, 0x50030000));
  // None of these values decode to a line and type, including 0 and a negative id.
  for (int32_t id : {0, 1, 0x10, 0x13, 0x41, -0x11}) EXPECT_FALSE(DecodificarControl(id)) << id;
}

struct CasoElemento {
  int32_t componente;
  TipoControl tipo;
  // The card's elements in the order the card lists them, and the name expected to be chosen, or
  // nullopt when no element can serve.
  std::vector<ElementoMezclador> tarjeta;
  std::optional<std::string> esperado;
};

class EleccionDeElemento : public testing::TestWithParam<CasoElemento> {};

TEST_P(EleccionDeElemento, TomaElPreferidoQueSirve) {
  const CasoElemento& caso = GetParam();
  EXPECT_EQ(ElementoDeControl(*LineaDeComponente(caso.componente), caso.tipo, caso.tarjeta), caso.esperado);
}

// Each element is a name followed by two flags. As the cases below bear out, the first flag marks
// a volume and the second a switch: PCM with only the first set cannot serve a mute.
const std::vector<ElementoMezclador> kTarjetaCompleta{
    {"PCM", true, true}, {"Master", true, true}, {"Synth", true, true}, {"Capture", false, false}};
const std::vector<ElementoMezclador> kSoloPcm{{"PCM", true, false}};

// Speakers take Master before PCM. A Master without a volume is passed over for Headphone, and an
// empty card serves nothing.
INSTANTIATE_TEST_SUITE_P(
    Tarjetas, EleccionDeElemento,
    testing::Values(
        CasoElemento{COMPONENTE_ALTAVOCES, TipoControl::Volumen, kTarjetaCompleta, "Master"},
        CasoElemento{COMPONENTE_WAVE, TipoControl::Volumen, kTarjetaCompleta, "PCM"},
        CasoElemento{COMPONENTE_SINTETIZADOR, TipoControl::Silencio, kTarjetaCompleta, "Synth"},
        // A card with no synth element: the synthesizer plays through PCM.
        CasoElemento{COMPONENTE_SINTETIZADOR, TipoControl::Volumen, kSoloPcm, "PCM"},
        CasoElemento{COMPONENTE_ALTAVOCES, TipoControl::Volumen, kSoloPcm, "PCM"},
        // PCM has no switch here, so nothing serves the mute.
        CasoElemento{COMPONENTE_WAVE, TipoControl::Silencio, kSoloPcm, std::nullopt},
        CasoElemento{COMPONENTE_ALTAVOCES, TipoControl::Volumen, {}, std::nullopt},
        CasoElemento{COMPONENTE_ALTAVOCES, TipoControl::Volumen,
                     {{"Master", false, true}, {"Headphone", true, true}}, "Headphone"}));

// A percentage, the element's minimum and maximum, and the raw value expected.
struct CasoVolumen {
  int32_t porcentaje;
  long minimo;
  long maximo;
  long esperado;
};

class EscalaDeVolumen : public testing::TestWithParam<CasoVolumen> {};

TEST_P(EscalaDeVolumen, LlevaElPorcentajeAlRango) {
  const CasoVolumen c = GetParam();
  EXPECT_EQ(VolumenDePorcentaje(c.porcentaje, c.minimo, c.maximo), c.esperado);
}

// Percentages map linearly onto the range and round to nearest, and out-of-range percentages are
// clamped first. Worked numbers: 50% of 0..31 is 15.5, which gives 16; 95% of 65536 is 62259.2,
// which gives 62259; 50% of −6000..0 is −3000; −5% gives 0 and 120% gives 31.
INSTANTIATE_TEST_SUITE_P(Rangos, EscalaDeVolumen,
                         testing::Values(CasoVolumen{0, 0, 31, 0}, CasoVolumen{100, 0, 31, 31},
                                         CasoVolumen{50, 0, 31, 16}, CasoVolumen{95, 0, 65536, 62259},
                                         CasoVolumen{50, -6000, 0, -3000}, CasoVolumen{-5, 0, 31, 0},
                                         CasoVolumen{120, 0, 31, 31}));

}  // namespace
}  // namespace tesk::mezclador
