# The native Windows build: the core, the Win32 window program, the console
# tool and their tests. No toolkit runtime: everything is linked statically,
# so the programs need only Windows' own DLLs.
enable_language(RC)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
add_link_options(-static -static-libgcc -static-libstdc++)

# The programs land at the top of the build directory, where the zip and the
# tests take them from.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
if(SPULEN_BUILD_TESTS)
    enable_testing()
    add_subdirectory(tests/win32)
endif()
