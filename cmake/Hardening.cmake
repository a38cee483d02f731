# The desktop builds are what script/run starts and what the Debian package carries, so they are
# built the way Debian builds its own packages: with the flags dpkg-buildflags gives for this
# system (stack protector, _FORTIFY_SOURCE, read-only relocations bound at start-up, a
# position-independent program), or with a set of our own where there is no dpkg-buildflags.
#
# Our flags come first and those of CMake's build type after them, so Release's -O3 -DNDEBUG wins
# over the distribution's -O2 (GCC and Clang take the last -O); link-time optimisation stays as set in
# CMakeLists.txt. CXXFLAGS and LDFLAGS from the environment come after ours and win over both.

find_program(TROMPLET_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(TROMPLET_DPKG_BUILDFLAGS)
if(TROMPLET_DPKG_BUILDFLAGS)
  # hardening=+all adds what Debian leaves to each package (bindnow among them); a caller's own
  # DEB_BUILD_MAINT_OPTIONS comes after it and may take a part back out. Run from the source tree,
  # so that its file-prefix-map turns our paths into ".".
  foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env
              "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
              ${TROMPLET_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE TROMPLET_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
else()
  set(TROMPLET_CXXFLAGS "-O2 -fstack-protector-strong -Wformat -Werror=format-security -fPIE")
  set(TROMPLET_CPPFLAGS "-D_FORTIFY_SOURCE=2")
  set(TROMPLET_LDFLAGS "-Wl,-z,relro -Wl,-z,now")
  set(TROMPLET_EXE_LDFLAGS "-pie")
  string(APPEND TROMPLET_CXXFLAGS " -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.")
endif()
# Newer dpkg-buildflags also ask for these two, and hardening-check looks for both; an older one
# (Debian 12's) does not give them.
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "TROMPLET_HAS${flag}" has)
  check_cxx_compiler_flag(${flag} ${has})
  if(${has} AND NOT " ${TROMPLET_CXXFLAGS} " MATCHES " ${flag}[ =]")
    string(APPEND TROMPLET_CXXFLAGS " ${flag}")
  endif()
endforeach()
# Compiled from the build tree, the objects would also name it; a build in another folder must
# make the same program.
string(APPEND TROMPLET_CXXFLAGS " -ffile-prefix-map=${CMAKE_BINARY_DIR}=.")
message(STATUS "Hardening flags: ${TROMPLET_CXXFLAGS} ${TROMPLET_CPPFLAGS}; linker: ${TROMPLET_LDFLAGS}")

set(CMAKE_CXX_FLAGS "${TROMPLET_CXXFLAGS} ${TROMPLET_CPPFLAGS} ${CMAKE_CXX_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS "${TROMPLET_LDFLAGS} ${TROMPLET_EXE_LDFLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
set(CMAKE_SHARED_LINKER_FLAGS "${TROMPLET_LDFLAGS} ${CMAKE_SHARED_LINKER_FLAGS}")
set(CMAKE_MODULE_LINKER_FLAGS "${TROMPLET_LDFLAGS} ${CMAKE_MODULE_LINKER_FLAGS}")
