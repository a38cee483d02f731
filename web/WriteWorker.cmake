# Writes the site's service worker, SITE/sw.js, from the one in web/: the files it keeps are the
# files the build put in the site, and its build id comes from their contents, so that any change
# to any of them brings the browser a new worker and with it the new files.
# Run by the build once the site is complete: cmake -DSITE=<folder> -DTEMPLATE=<web/sw.js> -P
# WriteWorker.cmake

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)

set(contents "")
set(urls "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents "${hash} ${file}\n")
  # The page is asked for by its folder's address, which is what a visitor opens.
  if(file STREQUAL "index.html")
    set(file "./")
  endif()
  list(APPEND urls "${file}")
endforeach()

string(SHA256 BUILD_ID "${contents}")
string(SUBSTRING ${BUILD_ID} 0 16 BUILD_ID)
list(JOIN urls "\n" SITE_FILES)
# Left as it was when nothing changed, so the browser sees the same worker.
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
