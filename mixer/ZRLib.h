#pragma once
// The mixer library the game loads at run time: six calls over the card's
// mixer. Every argument is signed 32-bit; out parameters are by reference.
// Each call returns non-zero on success and 0 on failure.

#include <cstdint>

#define ZRLIB_EXPORTA __attribute__((visibility("default")))

extern "C" {
ZRLIB_EXPORTA int32_t AbrirMixer();
ZRLIB_EXPORTA int32_t CerrarMixer();
ZRLIB_EXPORTA int32_t BuscarIdComponente(int32_t tipoComponente, int32_t* idLinea);
ZRLIB_EXPORTA int32_t BuscarIdControl(int32_t idLinea, int32_t tipoControl, int32_t* idControl,
                                      int32_t* cantidad);
ZRLIB_EXPORTA int32_t CambiarPorcentajeFader(int32_t idControl, int32_t porcentaje);
ZRLIB_EXPORTA int32_t CambiarEstadoSwitch(int32_t idControl, int32_t estado);
}
