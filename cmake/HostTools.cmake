# The host tools of a cross build (cmake/host-tools), built for the build
# machine in host/ inside this build's folder, before anything that runs
# them. (Not in host-tools/, which older build folders hold configured from
# another source.) Their own build runs at every build of this one and is a
# no-op when nothing changed; a tool that it relinks is newer than what it
# wrote, so that Ninja writes that again (the tools are the step's
# byproducts).
include(ExternalProject)
set(host_tools ${PROJECT_BINARY_DIR}/host)
set(SPULEN_HOST_LOCALE_TABLE_GENERATOR ${host_tools}/locale-table/spulen-locale-table)
set(SPULEN_HOST_PAGE_GENERATOR ${host_tools}/page/spulen-page-generator)
ExternalProject_Add(spulen_host_tools
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/host-tools
    BINARY_DIR ${host_tools}
    # Neither the cross toolchain nor its flags: the machine's own compiler.
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DSPULEN_WERROR=${SPULEN_WERROR}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${SPULEN_HOST_LOCALE_TABLE_GENERATOR} ${SPULEN_HOST_PAGE_GENERATOR}
    INSTALL_COMMAND ""
    # Its compiler's lines in the build's output only when it fails.
    LOG_CONFIGURE ON LOG_BUILD ON LOG_OUTPUT_ON_FAILURE ON)
