#pragma once

namespace arith {

// Puts the floating-point unit into the working environment of the
// calculations: rounding to nearest, every exception masked (faults are
// detected by explicit checks at the faulting operation) and, on the x87, a
// 64-bit significand.
void setStartupFloatingPointEnvironment();

// Whether the unit is still in that environment.
bool inWorkingFloatingPointEnvironment();

// The current x87 control word (x86 only).
unsigned short x87ControlWord();

} // namespace arith
