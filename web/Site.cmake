# The web edition: the program compiled to WebAssembly, and the static site that runs it in
# build-web/site/. Included from the top-level CMakeLists.txt when Emscripten configures it, after
# the program is declared and the floor's drawer and the controls' writer are imported from a
# desktop build (host::make_floor, host::write_controls).

set(TROMPLET_SITE ${CMAKE_BINARY_DIR}/site)

set_target_properties(tromplet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TROMPLET_SITE})
# The notices and the page's calls as JavaScript, written from their list (platform/Channel.def).
set(TROMPLET_CHANNEL_GLUE ${CMAKE_BINARY_DIR}/channel-glue.js)
add_custom_command(OUTPUT ${TROMPLET_CHANNEL_GLUE}
  COMMAND host::write_controls glue ${TROMPLET_CHANNEL_GLUE}
  DEPENDS host::write_controls)
add_custom_target(channel_glue DEPENDS ${TROMPLET_CHANNEL_GLUE})
add_dependencies(tromplet channel_glue)
target_link_options(tromplet PRIVATE
  # WebGL 2 only: the drawing layer's shaders are GLSL ES 3.00.
  "SHELL:-s MIN_WEBGL_VERSION=2"
  "SHELL:-s MAX_WEBGL_VERSION=2"
  # The drawing layer uses WebGL 2 as it stands, no extension. Enabling every extension the
  # browser offers, as the runtime otherwise does when it makes the context, asks the graphics
  # process for each in turn and held the first frame back by a quarter of a second.
  "SHELL:-s GL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0"
  # q ends the program as on the desktop: exit handlers run (the last panel is sent) and the page
  # is told through Module.onExit.
  "SHELL:-s EXIT_RUNTIME=1"
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/platform/web/WebGl.js"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/platform/web/WebPage.js"
  "SHELL:--js-library ${TROMPLET_CHANNEL_GLUE}"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/platform/web/WebToolkit.js"
  # The picture travels inside the program, read from the working folder as on the desktop.
  "SHELL:--embed-file ${FLOOR_PICTURE}@/dragoncc.ppm")
set_property(TARGET tromplet APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/platform/web/WebGl.js ${CMAKE_SOURCE_DIR}/platform/web/WebPage.js
  ${CMAKE_SOURCE_DIR}/platform/web/WebToolkit.js ${TROMPLET_CHANNEL_GLUE} ${FLOOR_PICTURE})

# The page around it, with what makes it an app to install: its manifest and icons, and the
# script that registers the worker which keeps the site for offline starts.
# The page's files are listed once, in web/files.txt: this copies them, the offline worker keeps
# whatever the site holds, and the browser tests read the same list.
file(STRINGS ${CMAKE_SOURCE_DIR}/web/files.txt TROMPLET_PAGE_FILES REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/files.txt)
foreach(page ${TROMPLET_PAGE_FILES})
  configure_file(${CMAKE_SOURCE_DIR}/web/${page} ${TROMPLET_SITE}/${page} COPYONLY)
endforeach()
# The plots are drawn with uPlot, pinned in web/package-lock.json (script/web installs it) and
# shipped inside the site with its licence, so that they work offline.
set(TROMPLET_UPLOT ${CMAKE_SOURCE_DIR}/web/node_modules/uplot)
if(NOT EXISTS ${TROMPLET_UPLOT}/dist/uPlot.esm.js)
  message(FATAL_ERROR "uPlot is missing from web/node_modules: run npm ci --prefix web (script/web does)")
endif()
foreach(file dist/uPlot.esm.js dist/uPlot.min.css LICENSE)
  get_filename_component(name ${file} NAME)
  configure_file(${TROMPLET_UPLOT}/${file} ${TROMPLET_SITE}/uplot/${name} COPYONLY)
endforeach()
# A visitor's controller is read with acorn, pinned the same way, and shipped minified with its
# licence.
set(TROMPLET_ACORN ${CMAKE_SOURCE_DIR}/web/node_modules/acorn)
if(NOT EXISTS ${TROMPLET_ACORN}/dist/acorn.mjs)
  message(FATAL_ERROR "acorn is missing from web/node_modules: run npm ci --prefix web (script/web does)")
endif()
set(TROMPLET_ESBUILD ${CMAKE_SOURCE_DIR}/web/node_modules/.bin/esbuild)
add_custom_command(OUTPUT ${TROMPLET_SITE}/acorn/acorn.mjs
  COMMAND ${TROMPLET_ESBUILD} ${TROMPLET_ACORN}/dist/acorn.mjs --format=esm --minify --log-level=warning
          --outfile=${TROMPLET_SITE}/acorn/acorn.mjs
  COMMAND ${CMAKE_COMMAND} -E copy ${TROMPLET_ACORN}/LICENSE ${TROMPLET_SITE}/acorn/LICENSE
  DEPENDS ${TROMPLET_ACORN}/dist/acorn.mjs
  COMMENT "Minifying acorn")
add_custom_target(controller_parser ALL DEPENDS ${TROMPLET_SITE}/acorn/acorn.mjs)
# The controller's editor, CodeMirror, bundled into one module with its licence (web/editor.js).
set(TROMPLET_EDITOR ${TROMPLET_SITE}/editor/editor.js)
add_custom_command(OUTPUT ${TROMPLET_EDITOR}
  COMMAND ${TROMPLET_ESBUILD} ${CMAKE_SOURCE_DIR}/web/editor.js --bundle
          --format=esm --minify --log-level=warning --outfile=${TROMPLET_EDITOR}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/node_modules/@codemirror/view/LICENSE
          ${TROMPLET_SITE}/editor/LICENSE
  DEPENDS ${CMAKE_SOURCE_DIR}/web/editor.js ${CMAKE_SOURCE_DIR}/web/package-lock.json
  COMMENT "Bundling the controller's editor")
add_custom_target(controller_editor ALL DEPENDS ${TROMPLET_EDITOR})
# The example controllers, read by the page as text.
file(GLOB TROMPLET_EXAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/examples/*.js)
foreach(example ${TROMPLET_EXAMPLES})
  get_filename_component(name ${example} NAME)
  configure_file(${example} ${TROMPLET_SITE}/examples/${name} COPYONLY)
endforeach()
foreach(size 48 256)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/icons/tromplet-${size}.png
    ${TROMPLET_SITE}/icons/tromplet-${size}.png COPYONLY)
endforeach()

# The worker lists and hashes whatever is in the site when it is written, so it runs at every
# build (it is quick, and leaves sw.js untouched when nothing changed) and after every other
# target of the build: the program, and anything else that puts a file in the site.
add_custom_target(site_worker ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${TROMPLET_SITE} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/sw.js
          -P ${CMAKE_SOURCE_DIR}/web/WriteWorker.cmake
  COMMENT "Writing the site's offline worker")
function(tromplet_site_worker_last)
  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    if(NOT target STREQUAL site_worker AND NOT excluded)
      add_dependencies(site_worker ${target})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tromplet_site_worker_last)

# The controller's thread (web/controllerworker.js) with what it imports, bundled into one classic
# script: the page hands its code to a frame with no origin, which cannot load a module or any
# file of the site. What it imports are the controller's form (web/controllerform.js, which reads
# the sample's columns from controls.js) and the checking module, a controller's run without a
# window or a clock (app/Check.cpp), whose WebAssembly is handed over beside it. Strict, as the
# module it was: a bundle is not by itself.
set(TROMPLET_THREAD ${CMAKE_BINARY_DIR}/thread)
add_executable(tromplet_check ${CMAKE_SOURCE_DIR}/app/Check.cpp)
target_link_libraries(tromplet_check PRIVATE tromplet_control)
set_target_properties(tromplet_check PROPERTIES OUTPUT_NAME check RUNTIME_OUTPUT_DIRECTORY ${TROMPLET_THREAD})
target_link_options(tromplet_check PRIVATE
  "SHELL:-s ENVIRONMENT=worker"
  "SHELL:-s MODULARIZE=1"
  "SHELL:-s EXPORT_ES6=1"
  "SHELL:-s EXPORT_NAME=makeCheck"
  "SHELL:-s FILESYSTEM=0"
  "SHELL:-s DYNAMIC_EXECUTION=0"
  "SHELL:-s EXPORTED_FUNCTIONS=_CheckStart,_CheckRun"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/platform/web/Check.js")
set_property(TARGET tromplet_check APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/Check.js)
foreach(file controllerworker.js controllerform.js)
  configure_file(${CMAKE_SOURCE_DIR}/web/${file} ${TROMPLET_THREAD}/${file} COPYONLY)
endforeach()
add_custom_command(OUTPUT ${TROMPLET_SITE}/controller/thread.js ${TROMPLET_SITE}/controller/check.wasm
  COMMAND ${CMAKE_COMMAND} -E copy ${TROMPLET_SITE}/controls.js ${TROMPLET_THREAD}/controls.js
  COMMAND ${TROMPLET_ESBUILD} ${TROMPLET_THREAD}/controllerworker.js --bundle --format=iife
          "--banner:js=\"use strict\";" --define:import.meta.url=undefined --minify-whitespace
          --minify-syntax --log-level=warning
          --outfile=${TROMPLET_SITE}/controller/thread.js
  COMMAND ${CMAKE_COMMAND} -E copy ${TROMPLET_THREAD}/check.wasm ${TROMPLET_SITE}/controller/check.wasm
  DEPENDS tromplet_check ${TROMPLET_THREAD}/controllerworker.js ${TROMPLET_THREAD}/controllerform.js
          ${TROMPLET_SITE}/controls.js
  COMMENT "Bundling the controller's thread"
  VERBATIM)
add_custom_target(controller_thread ALL
  DEPENDS ${TROMPLET_SITE}/controller/thread.js ${TROMPLET_SITE}/controller/check.wasm)

# The simulation step timed as WebAssembly, run with Node.js by bench/web.sh beside the native one.
add_executable(step_timing ${CMAKE_SOURCE_DIR}/bench/StepTiming.cpp)
target_link_libraries(step_timing PRIVATE tromplet_sim)
target_link_options(step_timing PRIVATE "SHELL:-s ENVIRONMENT=node")
set_target_properties(step_timing PROPERTIES EXCLUDE_FROM_ALL ON)

# The browser tests' scenes page, only where the tests are built.
if(BUILD_TESTING)
  include(${CMAKE_SOURCE_DIR}/tests/web/Scenes.cmake)
endif()

# The keys and mouse zones for the page's guide (controls.js), written by the same small program
# that writes the desktop's manual page.
add_custom_command(OUTPUT ${TROMPLET_SITE}/controls.js
  COMMAND host::write_controls page ${TROMPLET_SITE}/controls.js
  DEPENDS host::write_controls)
add_custom_target(controls_js DEPENDS ${TROMPLET_SITE}/controls.js)
add_dependencies(tromplet controls_js)

# The page's calls are the CALL lines of platform/Channel.def, exported by their C names. Added
# after the scenes copy the program's link, since they have no such function.
file(STRINGS ${CMAKE_SOURCE_DIR}/platform/Channel.def TROMPLET_PAGE_CALLS REGEX "^CALL\\(")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/Channel.def)
list(TRANSFORM TROMPLET_PAGE_CALLS REPLACE "^CALL\\(([A-Za-z]+),.*" "_Web\\1")
list(JOIN TROMPLET_PAGE_CALLS "," TROMPLET_PAGE_CALLS)
target_link_options(tromplet PRIVATE "SHELL:-s EXPORTED_FUNCTIONS=_main,${TROMPLET_PAGE_CALLS}")
