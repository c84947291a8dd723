/*
 * Maps the game's component and control types onto small numeric ids, and those ids onto ALSA
 * element names. A control id packs the line id times 16 plus a code, and DecodificarControl
 * reverses it. ElementoDeControl checks a line's preferred names against the elements the mixer
 * reports.
 */
#include "mixer/LineasMezclador.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tesk::mezclador {
namespace {

struct Linea {
  int32_t tipoComponente;
  std::vector<std::string_view> preferidos;
};

// Speakers are the card's master; wave-out its PCM; the synthesizer its synth
// element, falling back to what a card without one plays MIDI through.
const std::array<Linea, 3>& Lineas() {
  // Line ids are array positions plus 1, so this order fixes them: speakers 1, wave 2, synthesizer
  // 3.
  static const std::array<Linea, 3> lineas{{
      {COMPONENTE_ALTAVOCES, {"Master", "Speaker", "Headphone", "PCM"}},
      {COMPONENTE_WAVE, {"PCM", "Wave", "Master"}},
      {COMPONENTE_SINTETIZADOR, {"Synth", "MIDI", "Music", "PCM", "Master"}},
  }};
  return lineas;
}

constexpr int32_t kPasoLinea = 0x10;
constexpr int32_t kCodigoVolumen = 1;
constexpr int32_t kCodigoSilencio = 2;

bool LineaValida(int32_t idLinea) {
  return idLinea >= 1 && idLinea <= static_cast<int32_t>(Lineas().size());
}

bool Sirve(const ElementoMezclador& elemento, TipoControl tipo) {
  return tipo == TipoControl::Volumen ? elemento.tieneVolumen : elemento.tieneInterruptor;
}

}  // namespace

std::optional<int32_t> LineaDeComponente(int32_t tipoComponente) {
  const auto& lineas = Lineas();
  for (size_t i = 0; i < lineas.size(); ++i) {
    if (lineas[i].tipoComponente == tipoComponente) return static_cast<int32_t>(i) + 1;
  }
  return std::nullopt;
}

std::optional<int32_t> IdControl(int32_t idLinea, int32_t tipoControl) {
  if (!LineaValida(idLinea)) return std::nullopt;
  if (tipoControl == CONTROL_VOLUMEN) return idLinea * kPasoLinea + kCodigoVolumen;
  if (tipoControl == CONTROL_SILENCIO) return idLinea * kPasoLinea + kCodigoSilencio;
  return std::nullopt;
}

std::optional<ControlDecodificado> DecodificarControl(int32_t idControl) {
  const int32_t idLinea = idControl / kPasoLinea;
  const int32_t codigo = idControl % kPasoLinea;
  if (!LineaValida(idLinea)) return std::nullopt;
  if (codigo == kCodigoVolumen) return ControlDecodificado{idLinea, TipoControl::Volumen};
  if (codigo == kCodigoSilencio) return ControlDecodificado{idLinea, TipoControl::Silencio};
  return std::nullopt;
}

std::optional<std::string> ElementoDeControl(
    int32_t idLinea, TipoControl tipo, const std::vector<ElementoMezclador>& elementos) {
  if (!LineaValida(idLinea)) return std::nullopt;
  // The order of preference decides, not the order of the elements: when both PCM and Master are
  // present, the speaker line takes Master.
  for (std::string_view preferido : Lineas()[static_cast<size_t>(idLinea - 1)].preferidos) {
    auto encontrado = std::find_if(elementos.begin(), elementos.end(), [&](const auto& e) {
      return e.nombre == preferido && Sirve(e, tipo);
    });
    if (encontrado != elementos.end()) return encontrado->nombre;
  }
  return std::nullopt;
}

long VolumenDePorcentaje(int32_t porcentaje, long minimo, long maximo) {
  const double fraccion = std::clamp(porcentaje, 0, 100) / 100.0;
  // Example: range 0..87 at 50% is 43.5, which lround rounds away from zero to 44; 150% is clamped
  // to 100 and gives the maximum.
  return minimo + std::lround(static_cast<double>(maximo - minimo) * fraccion);
}

}  // namespace tesk::mezclador
