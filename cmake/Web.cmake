# The WebAssembly build (cmake/toolchain-emscripten.cmake): the page's module
# and the site, the command-line tool for Node.js, and the core's tests under
# Node. The extended arithmetic is the software one: WebAssembly has no x87,
# and its long double is a 128-bit format.
if(NOT SPULEN_EXTENDED STREQUAL "software")
    message(FATAL_ERROR "The WebAssembly build needs SPULEN_EXTENDED=software")
endif()

add_subdirectory(platform/posix)
add_subdirectory(cli/node)
add_subdirectory(web)

if(SPULEN_BUILD_TESTS)
    enable_testing()
    # GoogleTest for the target, built from Debian's source, without threads,
    # which WebAssembly has only with shared memory.
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    add_subdirectory(tests)
endif()
