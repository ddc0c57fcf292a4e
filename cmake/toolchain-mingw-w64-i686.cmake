# Cross-compiling for 32-bit Windows. The i686 long double is the x87
# 80-bit format as well.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(SPULEN_MINGW_PREFIX i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64.cmake)
# Tests of the cross build run on the 32-bit side of Wine (wine32).
find_program(SPULEN_WINE NAMES wine PATHS /usr/lib/wine NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(SPULEN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SPULEN_WINE})
endif()
