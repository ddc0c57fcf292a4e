# What `cmake --install` puts in place, and the packages CPack builds.
set(CMAKE_INSTALL_DOCDIR "share/doc/spulen-schwingkreis" CACHE PATH "Documentation")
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
install(FILES ${res}/man/spulen-schwingkreis-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES LICENSE README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME spulen-schwingkreis)
set(CPACK_PACKAGE_VENDOR "Spulen und Schwingkreis")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Berechnung von Spulen und Schwingkreisen")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Spulen und Schwingkreis developers")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends is worked out from the linked libraries (the Qt 6 ones among them).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME spulen-schwingkreis-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/fuzz/findings/" "\\\\.user$")
include(CPack)
