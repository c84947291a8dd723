#include "platform/media/EsperaMedios.h"

#include <chrono>
#include <thread>

namespace tesk::medios {

void EsperarMientras(const std::function<bool()>& sigue) {
  using namespace std::chrono_literals;
  while (sigue()) std::this_thread::sleep_for(5ms);
}

}  // namespace tesk::medios
