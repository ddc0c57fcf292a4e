# Compiling for WebAssembly with Debian's emscripten. Every program of this
# build is a Node.js program (the tests, the command-line tool), except the
# page's module, which names its own settings (web/module); the programs that
# the build runs on the build machine are its host tools
# (cmake/HostTools.cmake).
# The processor is WebAssembly's own (emscripten would call it x86).
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emscripten's JavaScript tools need Debian's node-acorn, which Node finds
# only through NODE_PATH: every compile and link goes through it.
set(spulen_node_path env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER ${spulen_node_path})
set(CMAKE_CXX_COMPILER_LAUNCHER ${spulen_node_path})
set(CMAKE_C_LINKER_LAUNCHER ${spulen_node_path})
set(CMAKE_CXX_LINKER_LAUNCHER ${spulen_node_path})

# The core reports its errors as C++ exceptions; emscripten leaves them out
# unless asked.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# A Node program with the real process's files and streams (standard input
# and output byte for byte, not line by line through the console), an exit
# status, and memory that grows as the input needs it. The module is compiled
# synchronously: this emscripten would otherwise take Node's fetch for the
# browser's and fail on a file path.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0")
