#include "Random.h"

namespace {

std::uint32_t randomState = 0;

} // namespace

int Random(int range)
{
    randomState = randomState * 134775813u + 1u;
    if (range < 1)
        return 0;
    return static_cast<int>(
        (static_cast<std::uint64_t>(randomState) * static_cast<std::uint32_t>(range)) >> 32);
}

std::uint32_t RandomState() { return randomState; }

void SetRandomState(std::uint32_t state) { randomState = state; }
