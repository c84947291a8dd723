// A library of the mixer library's name that serves one call only, for the
// tests of where and how the game loads it.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int32_t AbrirMixer() { return 7; }
