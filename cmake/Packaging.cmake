# The desktop side of an installation (a menu entry, its icons, the manual page, the changelog)
# and the Debian package that carries it all. These install rules serve `cmake --install` too, so
# an installation into ~/.local also shows up in the menu.

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

install(FILES packaging/tromplet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 256)
  install(FILES packaging/icons/tromplet-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tromplet.png)
endforeach()

# Manual pages and changelogs are read compressed. -n leaves the name and time out of the header,
# so the same page always makes the same bytes.
find_program(TROMPLET_GZIP gzip REQUIRED)
function(tromplet_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${TROMPLET_GZIP} -9n -c ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()

set(TROMPLET_MAINTAINER "The Tromplet developers <tromplet@example.org>"
  CACHE STRING "Who answers for the Debian package: Name <address>")
set(docs ${CMAKE_BINARY_DIR}/packaging)
# Its KEYS and MOUSE sections come from the one list of the controls.
tromplet_fill_controls(manual packaging/tromplet.6.in ${docs}/tromplet.6)
# A Debian package made by its upstream has one changelog, changelog.gz, in Debian's own format;
# this one points at the project's CHANGELOG.md. Its date honours SOURCE_DATE_EPOCH.
string(TIMESTAMP TROMPLET_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(packaging/changelog.Debian.in ${docs}/changelog @ONLY)
configure_file(CHANGELOG.md ${docs}/CHANGELOG.md COPYONLY)
foreach(doc tromplet.6 changelog CHANGELOG.md)
  tromplet_gzip(${docs}/${doc} ${docs}/${doc}.gz)
endforeach()
add_custom_target(tromplet_docs
  DEPENDS ${docs}/tromplet.6.gz ${docs}/changelog.gz ${docs}/CHANGELOG.md.gz)
# Whatever builds the program makes all that an installation holds, as with the floor picture.
add_dependencies(tromplet tromplet_docs)
install(FILES ${docs}/tromplet.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${docs}/changelog.gz ${docs}/CHANGELOG.md.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The package: tromplet_<version>_<arch>.deb in the build folder. cpack (like make install) takes
# the program as last built rather than building everything first, so that a tree built for
# testing need not build all its test programs to be packaged: build the program, then package.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tromplet)
set(CPACK_PACKAGE_VENDOR "The Tromplet developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-legged spring hopper to play with")
set(CPACK_PACKAGE_DESCRIPTION "\
A small interactive 3-D toy: a one-legged spring hopper bouncing on a textured
square floor, followed by a fading trail of its last poses. The mouse pushes
it about and swings the camera around the floor, keys tune its spring, push,
gravity and trail, and a coloured status panel in the terminal shows every
parameter. Left alone for 25 seconds, it drives itself.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TROMPLET_MAINTAINER}")
# Not "games": Debian keeps that section for programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps works the dependencies out from the libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
