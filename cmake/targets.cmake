# The game's layers, lowest first. Each is one library that links only the one before it.
set(DEDEZODA_LAYERS engine core interface town driving delivery app)

set(DEDEZODA_ASSETS ${PROJECT_BINARY_DIR}/assets)

# Sets OUT to every source below FOLDER, leaving out a program's main.cpp.
function(collect_sources OUT FOLDER)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${OUT} ${sources} PARENT_SCOPE)
endfunction()

# A static library NAME of the sources below FOLDER, linking the libraries that follow.
function(add_folder_library NAME FOLDER)
    collect_sources(sources ${FOLDER})
    add_library(${NAME} STATIC ${sources})
    target_link_libraries(${NAME} PUBLIC ${ARGN})
endfunction()
