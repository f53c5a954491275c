#pragma once

// The entry that every fuzz target defines, and the check it makes: a
// property that does not hold ends the process like a crash, so that
// libFuzzer keeps the input and the corpus runner fails.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

inline void FuzzCheck(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "Property broken: %s\n", property);
    std::abort();
}
