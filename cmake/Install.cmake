# What `cmake --install` puts in place, and the packages CPack builds.
# The documentation directory is named after the package. Qt's package
# configuration has run GNUInstallDirs already, leaving an empty cache entry
# and a default named after the CMake project.
if("$CACHE{CMAKE_INSTALL_DOCDIR}" STREQUAL "")
    set(CMAKE_INSTALL_DOCDIR share/doc/spulen-schwingkreis)
else()
    set(CMAKE_INSTALL_DOCDIR "$CACHE{CMAKE_INSTALL_DOCDIR}")
endif()
include(GNUInstallDirs)

set(SPULEN_APP_ID de.spulenundschwingkreis.SpulenSchwingkreis)
set(res ${CMAKE_CURRENT_SOURCE_DIR}/resources)

install(TARGETS spulen-schwingkreis-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET spulen-schwingkreis)
    install(TARGETS spulen-schwingkreis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${res}/${SPULEN_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${res}/${SPULEN_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${res}/MAINICON.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
            RENAME ${SPULEN_APP_ID}.png)
endif()

# The page as one file from the web build (scripts/test.sh builds that
# first and names it here), which holds the calculations that the window has
# not, and a menu entry that opens it in the user's browser.
set(SPULEN_WEB_BUILD_DIR "" CACHE PATH "The web build whose page as one file the packages carry")
if(SPULEN_WEB_BUILD_DIR AND TARGET spulen-schwingkreis)
    install(FILES ${SPULEN_WEB_BUILD_DIR}/spulen-schwingkreis.html
            DESTINATION ${CMAKE_INSTALL_DATADIR}/spulen-schwingkreis)
    # The entry names the page by its installed path, which is known only
    # when installing: CPack installs under /usr whatever the build's prefix.
    set(page ${CMAKE_INSTALL_DATADIR}/spulen-schwingkreis/spulen-schwingkreis.html)
    set(entry ${SPULEN_APP_ID}.Browser.desktop)
    set(SPULEN_PAGE_PATH ${CMAKE_INSTALL_PREFIX}/${page})
    configure_file(${res}/${entry}.in ${CMAKE_CURRENT_BINARY_DIR}/${entry} @ONLY)
    install(CODE "set(SPULEN_PAGE_PATH \"\${CMAKE_INSTALL_PREFIX}/${page}\")
                  configure_file(${res}/${entry}.in ${CMAKE_CURRENT_BINARY_DIR}/${entry} @ONLY)")
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS xdg-utils)
elseif(TARGET spulen-schwingkreis)
    message(STATUS "No SPULEN_WEB_BUILD_DIR: the package goes without the page")
endif()

# The contact on the package, in its copyright file and in its changelog.
set(SPULEN_MAINTAINER "Seed 704ef98f maintainers <maintainers@users.noreply.c-seed-704ef98f.example>")

# Man pages and the changelog are installed compressed, as Debian's policy
# asks; -n leaves out name and time, so that every build gives the same bytes.
find_program(GZIP gzip REQUIRED)
set(compressed)
function(spulen_install_gzipped source destination)
    get_filename_component(name ${source} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/compressed/${destination}/${name})
    add_custom_command(OUTPUT ${copy}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                       COMMAND ${GZIP} -9nf ${copy}
                       DEPENDS ${source} VERBATIM)
    install(FILES ${copy}.gz DESTINATION ${destination})
    set(compressed ${compressed} ${copy}.gz PARENT_SCOPE)
endfunction()

set(pages spulen-schwingkreis-cli.1)
if(TARGET spulen-schwingkreis)
    list(APPEND pages spulen-schwingkreis.1)
endif()
foreach(page IN LISTS pages)
    spulen_install_gzipped(${res}/man/en/${page} ${CMAKE_INSTALL_MANDIR}/man1)
    spulen_install_gzipped(${res}/man/${page} ${CMAKE_INSTALL_MANDIR}/de/man1)
endforeach()
spulen_install_gzipped(${res}/debian/changelog ${CMAKE_INSTALL_DOCDIR})
add_custom_target(compressed_docs ALL DEPENDS ${compressed})

# The machine-readable copyright file carries the licence text of LICENSE.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${licence}")
set(SPULEN_COPYRIGHT "${CMAKE_MATCH_1}")
string(FIND "${licence}" "Permission" start)
string(SUBSTRING "${licence}" ${start} -1 licence)
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " SPULEN_LICENCE_TEXT " ${licence}")
configure_file(${res}/debian/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README links into docs/: its pages and pictures go beside it, so that
# the links hold in the installed copy too.
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs
        FILES_MATCHING PATTERN "*.md" PATTERN "*.png")

set(CPACK_PACKAGE_NAME spulen-schwingkreis)
set(CPACK_PACKAGE_VENDOR "Spulen und Schwingkreis")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact calculator for coil inductance and LC resonance")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop calculator with a German user interface for radio amateurs
and electronics hobbyists. One half of its window computes the inductance of
a coil from its mean diameter, length and number of turns, the other half the
resonance frequency of an LC circuit from inductance and capacitance.

Every digit shown follows a fixed order of x87 extended-precision arithmetic,
and faulty input is refused with a German message. The command-line tool
spulen-schwingkreis-cli does the same calculations without a window, for
scripts and batch use.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SPULEN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends is worked out from the linked libraries (the Qt 6 ones among them).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package carries stripped programs and no debug symbols.
set(CPACK_STRIP_FILES ON)
# The package's folders have these modes whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME spulen-schwingkreis-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/fuzz/findings/" "\\\\.user$")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/CPackReproducible.cmake.in
               ${CMAKE_CURRENT_BINARY_DIR}/CPackReproducible.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackReproducible.cmake)
include(CPack)
