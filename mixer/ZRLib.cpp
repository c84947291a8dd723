/*
 * Exposes the mixer to the game as C calls over one MezcladorAlsa that lives for the whole
 * process. AbrirMixer must succeed first, because every lookup and change either checks Abierto or
 * goes through ElementoDe and fails while the mixer is closed.
 */
#include "mixer/ZRLib.h"

#include "mixer/LineasMezclador.h"
#include "mixer/MezcladorAlsa.h"

namespace {

using namespace tesk::mezclador;

MezcladorAlsa& Mezclador() {
  static MezcladorAlsa mezclador;
  return mezclador;
}

int32_t Resultado(bool exito) { return exito ? 1 : 0; }

// The element behind a control id, when the mixer is open and serves it.
std::optional<std::string> ElementoDe(int32_t idControl, TipoControl tipo) {
  const auto control = DecodificarControl(idControl);
  // The type check keeps a mute id from reaching the volume setter, and a volume id from reaching
  // the switch.
  if (!Mezclador().Abierto() || !control || control->tipo != tipo) return std::nullopt;
  return ElementoDeControl(control->idLinea, tipo, Mezclador().Elementos());
}

}  // namespace

extern "C" {

int32_t AbrirMixer() { return Resultado(Mezclador().Abrir()); }

int32_t CerrarMixer() {
  const bool estabaAbierto = Mezclador().Abierto();
  Mezclador().Cerrar();
  // Returns 1 only when the mixer was open, so closing a closed mixer gives 0.
  return Resultado(estabaAbierto);
}

int32_t BuscarIdComponente(int32_t tipoComponente, int32_t* idLinea) {
  const auto linea = LineaDeComponente(tipoComponente);
  if (idLinea == nullptr || !Mezclador().Abierto() || !linea) return 0;
  *idLinea = *linea;
  return 1;
}

int32_t BuscarIdControl(int32_t idLinea, int32_t tipoControl, int32_t* idControl, int32_t* cantidad) {
  const auto id = IdControl(idLinea, tipoControl);
  if (idControl == nullptr || cantidad == nullptr || !id) return 0;
  const auto control = DecodificarControl(*id);
  // The id came from IdControl, so it always decodes; the control is offered only when some
  // element on the card serves it.
  if (!ElementoDe(*id, control->tipo)) return 0;
  *idControl = *id;
  *cantidad = 1;
  return 1;
}

int32_t CambiarPorcentajeFader(int32_t idControl, int32_t porcentaje) {
  const auto elemento = ElementoDe(idControl, TipoControl::Volumen);
  return Resultado(elemento && Mezclador().FijarPorcentaje(*elemento, porcentaje));
}

// State 0 turns the mute off, so the line sounds.
int32_t CambiarEstadoSwitch(int32_t idControl, int32_t estado) {
  const auto elemento = ElementoDe(idControl, TipoControl::Silencio);
  // Any non-zero state mutes.
  return Resultado(elemento && Mezclador().FijarSonando(*elemento, estado == 0));
}

}  // extern "C"
