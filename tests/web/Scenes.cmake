# The picture checks' scenes drawn by the web edition, for the browser tests (tests/web/): a page
# of its own in build-web/scenes/, beside the site and never part of it. Included at the end of
# web/Site.cmake, once the program's target is there to copy from.

set(TROMPLET_SCENES ${CMAKE_BINARY_DIR}/scenes)

add_executable(scenes ${CMAKE_SOURCE_DIR}/tests/web/DrawScene.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/KeepTexture.cpp ${CMAKE_SOURCE_DIR}/tests/support/Scenes.cpp)
target_include_directories(scenes PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(scenes PRIVATE tromplet_gl tromplet_core tromplet_clock)
add_dependencies(scenes floor_picture channel_glue)
set_target_properties(scenes PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TROMPLET_SCENES})
# Linked as the program is (the same drawing layer, page side and floor picture), so that what the
# page shows differs from the program's canvas only in the state it draws. Only the runtime stays
# when main returns: at its exit the toolkit shrinks the canvas to a single pixel.
get_target_property(TROMPLET_WEB_LINK_OPTIONS tromplet LINK_OPTIONS)
list(FILTER TROMPLET_WEB_LINK_OPTIONS EXCLUDE REGEX "EXIT_RUNTIME")
get_target_property(TROMPLET_WEB_LINK_DEPENDS tromplet LINK_DEPENDS)
target_link_options(scenes PRIVATE ${TROMPLET_WEB_LINK_OPTIONS})
set_property(TARGET scenes APPEND PROPERTY LINK_DEPENDS ${TROMPLET_WEB_LINK_DEPENDS})
configure_file(${CMAKE_SOURCE_DIR}/tests/web/scenes.html ${TROMPLET_SCENES}/index.html COPYONLY)
