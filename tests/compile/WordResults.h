// The results and the opening the compile probes wait for and hand back: a word chosen, or left
// without one; a result nobody names.
#pragma once

#include "screens/common/TypedOpening.h"

namespace compile_probe {

struct SWordChosen
{
    int word = 0;
};
struct SWordLeft
{};
struct SOtherResult
{};

struct SWordOpening
{
    using TResults = SResultList<SWordChosen, SWordLeft>;
};

} // namespace compile_probe
