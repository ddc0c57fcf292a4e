# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (GCC, posix
# threads variant). MinGW-w64's long double is the x87 80-bit format, so the
# core builds unchanged.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(SPULEN_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SPULEN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SPULEN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${SPULEN_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${SPULEN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Tests of the cross build run under Wine.
find_program(SPULEN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(SPULEN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SPULEN_WINE})
endif()
