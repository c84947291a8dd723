#pragma once

// Ending the program on a breach that cannot be survived: a stale or wrong
// handle, a call in the wrong order. The message goes to stderr, and the
// process ends at once, before anything can touch memory that is no longer
// there.

#include <string_view>

namespace tesk::platform {

[[noreturn]] void EndProgram(std::string_view why);

} // namespace tesk::platform
