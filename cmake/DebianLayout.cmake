# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) on the staged installation before it makes the Debian
# package. Debian installs the commands of its games section in /usr/games, not /usr/bin. The
# launcher finds the program from its own folder's parent, the same /usr from either.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${usr}/bin/tromplet")
  message(FATAL_ERROR "No launcher at ${usr}/bin/tromplet to move to /usr/games")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/tromplet" "${usr}/games/tromplet")
file(GLOB rest "${usr}/bin/*")
if(NOT rest)
  file(REMOVE_RECURSE "${usr}/bin")
endif()

# cpack's strip keeps the compilers' notes in .comment, which Debian's own packaging strips too.
execute_process(COMMAND ${CPACK_TROMPLET_STRIP} --remove-section=.comment --remove-section=.note
                        "${usr}/libexec/tromplet/tromplet"
  COMMAND_ERROR_IS_FATAL ANY)
