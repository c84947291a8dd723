#pragma once

// The count of loaded forms, which keeps the program's event loop running.

namespace tesk::platform::detail {

void FormLoaded();
// The last one unloading ends the program's event loop.
void FormUnloaded();

} // namespace tesk::platform::detail
