# The installed layout and the Debian package (bash scripts/package.sh; cpack -G DEB in the
# release build). Everything lands under /usr: the commands in bin, the templates in
# share/ctokkm/templates (the program finds them there), the menu entry, the icon, the manual
# pages and the documents.

include(GNUInstallDirs)

# cpack installs only what it packs; the benchmarks and tests of the same build are not built for it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS ctokkm ctokkm-dbinit ctokkm-demo-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/templates/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ctokkm/templates
        FILES_MATCHING PATTERN "*.docx" PATTERN "*.xlsx")
install(FILES ${packaging}/ctokkm.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/ctokkm.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${packaging}/admin-guide.md ${packaging}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual pages and the changelog carry the build's version and are installed compressed.
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(page ctokkm ctokkm-dbinit ctokkm-demo-data)
  configure_file(${packaging}/man/${page}.1 ${generated}/${page}.1 @ONLY)
  list(APPEND compressed ${page}.1)
endforeach()
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
list(APPEND compressed changelog)
set(gz_files)
foreach(file ${compressed})
  add_custom_command(OUTPUT ${generated}/${file}.gz
                     COMMAND ${GZIP} -9nc ${generated}/${file} > ${generated}/${file}.gz
                     DEPENDS ${generated}/${file} VERBATIM)
  list(APPEND gz_files ${generated}/${file}.gz)
endforeach()
add_custom_target(ctokkm_package_files ALL DEPENDS ${gz_files})
install(FILES ${generated}/ctokkm.1.gz ${generated}/ctokkm-dbinit.1.gz ${generated}/ctokkm-demo-data.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ctokkm)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The ctokkm developers <ctokkm@example.ru>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop client of a cash-register maintenance centre")
set(CPACK_PACKAGE_DESCRIPTION
    "The workstation program of a cash-register maintenance centre (ЦТО ККМ):\n"
    "clients, maintenance contracts, cash registers with their fiscal parts,\n"
    "acts for the tax inspectorate, service requests, maintenance visits and\n"
    "catalogues in one Firebird 3 database, and the centre's documents printed\n"
    "from templates. With ctokkm-dbinit (a new database) and ctokkm-demo-data\n"
    "(a demo database).")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME ${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_amd64.deb)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the commands link (Qt 6, the Firebird client, libzip, libsodium, libxlsxwriter,
# pugixml), with their versions, come from dpkg-shlibdeps; then what they load or open by name:
# the Qt platform plugins, the embedded Firebird engine, the templates' fonts and the desktop's
# opener of documents.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, firebird3.0-server-core, fonts-dejavu-core, fonts-liberation2, fonts-crosextra-carlito, fonts-crosextra-caladea, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer, libreoffice-calc")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "firebird3.0-server")
include(CPack)
