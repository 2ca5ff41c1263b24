# Run at install, with font_folder set: links the installed assets' font folder to the font package's. The link is
# relative when both lie below the prefix, so that the installed tree can be moved as a whole.
set(assets "${CMAKE_INSTALL_PREFIX}/share/dedezoda/assets")
cmake_path(IS_PREFIX CMAKE_INSTALL_PREFIX "${font_folder}" NORMALIZE below_prefix)
if(below_prefix)
    file(RELATIVE_PATH target "${assets}" "${font_folder}")
else()
    set(target "${font_folder}")
endif()
set(link "$ENV{DESTDIR}${assets}/fonts")
message(STATUS "Installing: ${link} -> ${target}")
file(REMOVE_RECURSE "${link}")
file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${assets}/fonts")
