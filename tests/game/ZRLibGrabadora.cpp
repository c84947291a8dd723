// A mixer library for the tests of the volume calls that records every
// fader and switch call. It serves the speakers and wave-out lines; on the
// synthesizer line it finds no volume control, and leaves a stray value
// where the id would go, as a failed look-up may.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kSintetizador = 0x1004;
constexpr int32_t kControlVolumen = 0x50030001;
constexpr int32_t kValorSuelto = 0x5A5A;

using Llamadas = std::vector<std::pair<int32_t, int32_t>>;

Llamadas& LlamadasFader() {
  static Llamadas llamadas;
  return llamadas;
}

Llamadas& LlamadasSwitch() {
  static Llamadas llamadas;
  return llamadas;
}

// Copies the calls, id and value, into `pares` (room for `maximo` calls),
// forgets them, and gives their number.
int32_t Tomar(Llamadas& llamadas, int32_t* pares, int32_t maximo) {
  const auto cuantas = static_cast<int32_t>(llamadas.size());
  for (int32_t i = 0; i < cuantas && i < maximo; ++i) {
    pares[2 * i] = llamadas[static_cast<size_t>(i)].first;
    pares[2 * i + 1] = llamadas[static_cast<size_t>(i)].second;
  }
  llamadas.clear();
  return cuantas;
}

}  // namespace

#define ZRLIB_EXPORTA extern "C" __attribute__((visibility("default")))

ZRLIB_EXPORTA int32_t AbrirMixer() { return 1; }
ZRLIB_EXPORTA int32_t CerrarMixer() { return 1; }

// The line id is the component type.
ZRLIB_EXPORTA int32_t BuscarIdComponente(int32_t tipoComponente, int32_t* idLinea) {
  *idLinea = tipoComponente;
  return 1;
}

// A control's id is its line's id times 16, plus 1 for the volume, 2 for the mute.
ZRLIB_EXPORTA int32_t BuscarIdControl(int32_t idLinea, int32_t tipoControl, int32_t* idControl, int32_t* cantidad) {
  const bool volumen = tipoControl == kControlVolumen;
  if (idLinea == kSintetizador && volumen) {
    *idControl = kValorSuelto;
    return 0;
  }
  *idControl = idLinea * 16 + (volumen ? 1 : 2);
  *cantidad = 1;
  return 1;
}

ZRLIB_EXPORTA int32_t CambiarPorcentajeFader(int32_t idControl, int32_t porcentaje) {
  LlamadasFader().emplace_back(idControl, porcentaje);
  return 1;
}

ZRLIB_EXPORTA int32_t CambiarEstadoSwitch(int32_t idControl, int32_t estado) {
  LlamadasSwitch().emplace_back(idControl, estado);
  return 1;
}

// For the tests: the fader calls so far (id and percentage), or the switch
// calls (id and state), taken as Tomar takes them.
ZRLIB_EXPORTA int32_t TomarLlamadasFader(int32_t* pares, int32_t maximo) {
  return Tomar(LlamadasFader(), pares, maximo);
}

ZRLIB_EXPORTA int32_t TomarLlamadasSwitch(int32_t* pares, int32_t maximo) {
  return Tomar(LlamadasSwitch(), pares, maximo);
}
