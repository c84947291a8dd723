/*
 * Prints the reason to stderr and ends the process at once with a failure status.
 */
#include "platform/Fatal.h"

#include <cstdio>
#include <cstdlib>

namespace tesk::platform {

void EndProgram(std::string_view why) {
    std::fprintf(stderr, "The program ends: %.*s\n", int(why.size()), why.data());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace tesk::platform
