#pragma once
// The three sound lines the game sets, the controls it looks for on them,
// and how they map onto the elements of the ALSA simple mixer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::mezclador {

// Component types of the lines, as the game passes them.
inline constexpr int32_t COMPONENTE_ALTAVOCES = 4;
inline constexpr int32_t COMPONENTE_SINTETIZADOR = 0x1004;
inline constexpr int32_t COMPONENTE_WAVE = 0x1008;

// Control types, as the game passes them.
inline constexpr int32_t CONTROL_VOLUMEN = 0x50030001;
inline constexpr int32_t CONTROL_SILENCIO = 0x20010002;

enum class TipoControl { Volumen, Silencio };

// A playback element of the card's mixer and what it can do.
struct ElementoMezclador {
  std::string nombre;
  bool tieneVolumen = false;
  bool tieneInterruptor = false;
};

// Line id (1 to 3) of a component type; empty for a type we do not serve.
std::optional<int32_t> LineaDeComponente(int32_t tipoComponente);

// Control id of a control type on a line; empty for an unknown line or type.
// Ids are never 0, so 0 keeps meaning "none" to the caller.
std::optional<int32_t> IdControl(int32_t idLinea, int32_t tipoControl);

struct ControlDecodificado {
  int32_t idLinea;
  TipoControl tipo;
};
std::optional<ControlDecodificado> DecodificarControl(int32_t idControl);

// The element that serves a control of a line: the first of the line's
// preferred names that exists and has that kind of control.
std::optional<std::string> ElementoDeControl(
    int32_t idLinea, TipoControl tipo, const std::vector<ElementoMezclador>& elementos);

// The raw volume for a percentage (clamped to 0..100) of the range [minimo, maximo].
long VolumenDePorcentaje(int32_t porcentaje, long minimo, long maximo);

}  // namespace tesk::mezclador
