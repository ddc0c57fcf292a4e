// On x86 the extended format is the x87's, and its control word is the
// environment: precision, rounding and the exception masks in one word.
#include "arith/FloatingPointEnvironment.h"

namespace arith {

namespace {

// Precision control 11 (64-bit significand), rounding control 00 (nearest),
// all six exception masks set.
constexpr unsigned short workingControlWord = 0x037F;

} // namespace

void setStartupFloatingPointEnvironment()
{
    unsigned short cw = workingControlWord;
    asm volatile("fnclex\n\tfldcw %0" : : "m"(cw));
}

bool inWorkingFloatingPointEnvironment()
{
    return x87ControlWord() == workingControlWord;
}

unsigned short x87ControlWord()
{
    unsigned short cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

} // namespace arith
