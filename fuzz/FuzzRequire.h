// What a fuzz target checks of what it got: a condition that does not hold ends the run as a
// crash, which the fuzzer keeps with the input that made it.
#pragma once

#include <cstdlib>

namespace fuzz {

inline void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace fuzz
