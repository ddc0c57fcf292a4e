// Where there is no x87 the extended format is the software one, and the
// doubles need only the C library's environment: rounding to nearest, no
// exception flag left from before, no exception trapping.
#include "arith/FloatingPointEnvironment.h"

#include <cfenv>

namespace arith {

void setStartupFloatingPointEnvironment()
{
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    // A trap would turn an arithmetic fault into a signal, which the
    // explicit checks must see instead; glibc starts with none enabled.
    fedisableexcept(FE_ALL_EXCEPT);
}

bool inWorkingFloatingPointEnvironment()
{
    return std::fegetround() == FE_TONEAREST && fegetexcept() == 0;
}

} // namespace arith
