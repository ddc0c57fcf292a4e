#pragma once

// Puts the x87 unit into the working environment of the calculations:
// 64-bit significand, rounding to nearest. Faults are detected by explicit
// checks at the faulting operation, so every exception stays masked.
void setStartupFloatingPointEnvironment();

// The current x87 control word.
unsigned short x87ControlWord();
