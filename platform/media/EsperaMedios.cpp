#include "platform/media/EsperaMedios.h"

#include "platform/EventLoop.h"

namespace tesk::medios {

// The caller is held: no timer ticks and no input is taken meanwhile, but
// repaints, and the frames of playing clips with them, go on.
void EsperarMientras(const std::function<bool()>& sigue) {
  platform::RunNestedLoop([&sigue] { return !sigue(); }, {.timers = false, .input = false});
}

}  // namespace tesk::medios
