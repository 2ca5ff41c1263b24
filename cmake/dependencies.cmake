find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(CLI11 REQUIRED)

# Someone who only wants to play needs no test libraries.
find_package(GTest QUIET)
find_package(benchmark QUIET)
include(CMakeDependentOption)
cmake_dependent_option(DEDEZODA_TESTS "Build the tests and the benchmarks" ON "GTest_FOUND;benchmark_FOUND" OFF)
