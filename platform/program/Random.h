#pragma once
// The program's pseudo-random numbers: uniform in [0, 1), single precision, always from the same
// starting state (the program never seeds it).

#include <functional>

namespace platform {

float Rnd();

// Tests replace the generator with a scripted source; an empty function restores the generator
// (which then goes on from where it was).
void setRandomSource(std::function<float()> source);

} // namespace platform
