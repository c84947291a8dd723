#pragma once
// How a blocking media call waits: the caller is held, while what the window
// shows (video frames among it) keeps being presented.

#include <functional>

namespace tesk::medios {

// Returns once `sigue` answers false; asks it again every few milliseconds.
void EsperarMientras(const std::function<bool()>& sigue);

}  // namespace tesk::medios
