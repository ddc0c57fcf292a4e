// Whether the FMA paths of the x87's roundings exist here: on x86 only,
// where they are built; elsewhere the exact path runs.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#define SPULEN_FMA_PATHS 1
#include "arith/DoubleRounding.h"
#else
#define SPULEN_FMA_PATHS 0
#endif

// Four of them at a time in 256-bit registers, where the compiler keeps such
// registers safe: MinGW-w64's GCC does not align their spills on the
// stack, so the Windows builds take one at a time.
#if SPULEN_FMA_PATHS && !defined(_WIN32)
#define SPULEN_FMA_LANES 1
#else
#define SPULEN_FMA_LANES 0
#endif
