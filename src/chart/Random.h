#pragma once

// The program's one pseudo-random generator: a linear congruential
// generator with a 32-bit state that starts at 0 and is never seeded, so
// the surface bumps are the same after every start for the same drawings.

#include <cstdint>

// Advances the state and gives a number in 0 .. range - 1 (0 for a range
// below 1): the upper 32 bits of state * range.
int Random(int range);

// The generator's state, for tests that start a sequence afresh.
std::uint32_t RandomState();
void SetRandomState(std::uint32_t state);
