# Cross-compiling for 64-bit Windows. MinGW-w64's long double is the x87
# 80-bit format, so the core builds unchanged.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(SPULEN_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64.cmake)
# Tests of the cross build run under Wine.
find_program(SPULEN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(SPULEN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SPULEN_WINE})
endif()
