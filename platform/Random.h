#pragma once

// The program's one random generator, shared by everything that draws a
// random number (the run time's Rnd and Randomize).
//
// Randomize seeds it from a high-resolution clock mixed with the generator's
// own state, so seeding twice within one tick of a coarse clock still gives
// two different sequences.

namespace tesk::platform {

// The next uniform value in [0, 1), in single precision.
float Rnd();

void Randomize();

} // namespace tesk::platform
