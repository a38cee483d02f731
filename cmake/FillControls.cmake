# The build-time half of configuring a file that shows the controls. The configure step leaves
# @TROMPLET_CONTROLS@ standing (tromplet_fill_controls in the top-level CMakeLists.txt), since the
# text that replaces it is written by tools/WriteControls.cpp, which exists only once built.
# Usage: cmake -DINPUT=FILE -DCONTROLS=FILE -DOUTPUT=FILE -P FillControls.cmake
file(READ ${CONTROLS} TROMPLET_CONTROLS)
string(STRIP "${TROMPLET_CONTROLS}" TROMPLET_CONTROLS)
configure_file(${INPUT} ${OUTPUT} @ONLY)
# configure_file leaves an unchanged output as it was; the build must see it made, or it makes it
# again at every build.
file(TOUCH ${OUTPUT})
