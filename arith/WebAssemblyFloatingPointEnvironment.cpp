// WebAssembly's floating point has one environment and no way to change it:
// rounding to nearest, no exception flags and no traps (emscripten's C
// library has neither fedisableexcept nor fegetexcept). There is nothing to
// set, and the unit is always in the working environment.
#include "arith/FloatingPointEnvironment.h"

namespace arith {

void setStartupFloatingPointEnvironment() {}

bool inWorkingFloatingPointEnvironment()
{
    return true;
}

} // namespace arith
