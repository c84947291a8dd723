/*
 * Polls a condition through medios::EsperarMientras until it holds or a steady-clock deadline
 * passes, and times an action in whole milliseconds.
 */
#include "tests/media/Plazo.h"

#include "platform/media/EsperaMedios.h"

namespace tesk::prueba {

bool Llega(const std::function<bool()>& condicion, std::chrono::milliseconds plazo) {
  const auto limite = std::chrono::steady_clock::now() + plazo;
  bool cumplida = false;
  // The wait goes on while the lambda returns true. The condition is checked before the clock, so
  // a condition that holds on the last poll is still reported as met.
  medios::EsperarMientras([&] {
    cumplida = condicion();
    return !cumplida && std::chrono::steady_clock::now() < limite;
  });
  return cumplida;
}

long long MsQueTarda(const std::function<void()>& accion) {
  const auto inicio = std::chrono::steady_clock::now();
  accion();
  const auto fin = std::chrono::steady_clock::now();
  // The duration is truncated to whole milliseconds.
  return std::chrono::duration_cast<std::chrono::milliseconds>(fin - inicio).count();
}

}  // namespace tesk::prueba
