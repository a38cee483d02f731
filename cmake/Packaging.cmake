# The desktop side of an installation (a menu entry, its icons, the manual page, the changelog)
# and the Debian package that carries it all. These install rules serve `cmake --install` too, so
# an installation into ~/.local also shows up in the menu.

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# The texts below say how long the toy waits before it drives itself, as the program's constant
# says (TROMPLET_AUTOPILOT_WAIT, in whole seconds).
file(STRINGS sim/Autopilot.h wait REGEX "constexpr double AutopilotWait = [0-9]+\\.0")
string(REGEX REPLACE ".*= ([0-9]+)\\.0.*" "\\1" TROMPLET_AUTOPILOT_WAIT "${wait}")
if(NOT TROMPLET_AUTOPILOT_WAIT MATCHES "^[0-9]+$")
  message(FATAL_ERROR "sim/Autopilot.h: no AutopilotWait in whole seconds for the package's texts")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sim/Autopilot.h)

# The AppStream id; the menu entry keeps its short name, which the metadata names as launchable.
set(TROMPLET_APPSTREAM_ID org.example.tromplet)
install(FILES packaging/tromplet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 256)
  install(FILES packaging/icons/tromplet-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tromplet.png)
endforeach()
install(FILES packaging/icons/tromplet.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Dates. A release's date is its heading's in CHANGELOG.md ("## [0.3.0] - 2026-12-16"). What the
# package stamps (its files' times, its Debian changelog) is the source's date, never the build's,
# so that two builds of one commit make the same bytes: SOURCE_DATE_EPOCH when set, otherwise the
# last commit's time, otherwise the release's midnight.
file(STRINGS CHANGELOG.md headings REGEX "^## \\[[0-9]+\\.[0-9]+\\.[0-9]+\\] - [0-9]+-[0-9]+-[0-9]+$")
set(TROMPLET_RELEASES "")
set(TROMPLET_RELEASE_DATE "")
foreach(heading ${headings})
  string(REGEX REPLACE "^## \\[([0-9.]+)\\] - (.*)$" "\\1;\\2" release "${heading}")
  list(GET release 0 version)
  list(GET release 1 date)
  # Newest first, as the changelog lists them and as AppStream wants them.
  string(APPEND TROMPLET_RELEASES "    <release version=\"${version}\" date=\"${date}\"/>\n")
  if(version STREQUAL PROJECT_VERSION)
    set(TROMPLET_RELEASE_DATE ${date})
  endif()
endforeach()
string(STRIP "${TROMPLET_RELEASES}" TROMPLET_RELEASES)

set(TROMPLET_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
find_package(Git QUIET)
if(NOT TROMPLET_SOURCE_DATE_EPOCH AND GIT_FOUND)
  # Only our own history counts: a source tree unpacked inside another checkout has none.
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND top STREQUAL CMAKE_SOURCE_DIR)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE TROMPLET_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # A new commit or checkout moves HEAD's log; configuring again then takes the new date.
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} rev-parse --path-format=absolute
            --git-path logs/HEAD
      OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(EXISTS "${head_log}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
    endif()
  endif()
endif()
if(NOT TROMPLET_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$" AND TROMPLET_RELEASE_DATE)
  execute_process(COMMAND date -u -d "${TROMPLET_RELEASE_DATE}" +%s
    OUTPUT_VARIABLE TROMPLET_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT TROMPLET_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No date for the package: no SOURCE_DATE_EPOCH, no git history and no "
    "'## [${PROJECT_VERSION}] - YYYY-MM-DD' in CHANGELOG.md")
endif()
# string(TIMESTAMP) reads the time from SOURCE_DATE_EPOCH alone.
function(tromplet_source_date format output)
  set(caller "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${TROMPLET_SOURCE_DATE_EPOCH})
  string(TIMESTAMP date "${format}" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${caller}")
  set(${output} "${date}" PARENT_SCOPE)
endfunction()
if(NOT TROMPLET_RELEASE_DATE)
  message(WARNING "CHANGELOG.md has no '## [${PROJECT_VERSION}] - YYYY-MM-DD': the manual page "
    "and the AppStream metadata take the source's date")
  tromplet_source_date("%Y-%m-%d" TROMPLET_RELEASE_DATE)
endif()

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
# this one points at the project's CHANGELOG.md.
tromplet_source_date("%a, %d %b %Y %H:%M:%S +0000" TROMPLET_PACKAGE_DATE)
configure_file(packaging/changelog.Debian.in ${docs}/changelog @ONLY)
configure_file(CHANGELOG.md ${docs}/CHANGELOG.md COPYONLY)
# The project's README.md is a developer's, with links into the source tree; the package has a
# short one of its own, for the person who installed it.
configure_file(packaging/README.in ${docs}/README @ONLY)
foreach(doc tromplet.6 changelog CHANGELOG.md README)
  tromplet_gzip(${docs}/${doc} ${docs}/${doc}.gz)
endforeach()
add_custom_target(tromplet_docs
  DEPENDS ${docs}/tromplet.6.gz ${docs}/changelog.gz ${docs}/CHANGELOG.md.gz ${docs}/README.gz)
# Whatever builds the program makes all that an installation holds, as with the floor picture.
add_dependencies(tromplet tromplet_docs)
install(FILES ${docs}/tromplet.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${docs}/changelog.gz ${docs}/CHANGELOG.md.gz ${docs}/README.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The licence in Debian's machine-readable copyright format, its text taken from LICENSE: each
# line indented by one space, an empty line written as " .".
file(READ LICENSE licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.*)$")
  message(FATAL_ERROR "LICENSE has no 'Copyright (c) ...' line followed by the licence's text")
endif()
set(TROMPLET_COPYRIGHT "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" text)
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n" "\n " text "${text}")
set(TROMPLET_LICENCE_TEXT " ${text}")
configure_file(packaging/copyright.in ${docs}/copyright @ONLY)
install(FILES ${docs}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# What software centres show: the summary, the description, the menu entry it starts and a
# release for each version in CHANGELOG.md.
set(metainfo ${docs}/${TROMPLET_APPSTREAM_ID}.metainfo.xml)
configure_file(packaging/${TROMPLET_APPSTREAM_ID}.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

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
parameter. Left alone for ${TROMPLET_AUTOPILOT_WAIT} seconds, it drives itself.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TROMPLET_MAINTAINER}")
# A game, as its menu entry and its manual's section 6 say. Debian keeps the commands of the games
# section in /usr/games, where the package moves the launcher; cmake --install leaves it in bin/,
# which a user's PATH has for ~/.local.
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianLayout.cmake)
set(CPACK_TROMPLET_STRIP ${CMAKE_STRIP})
# cpack stamps the package's members with SOURCE_DATE_EPOCH; unless the caller sets one, the
# source's date found above.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackSourceDate.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @TROMPLET_SOURCE_DATE_EPOCH@)
endif()
]] @ONLY)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps works the dependencies out from the libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
