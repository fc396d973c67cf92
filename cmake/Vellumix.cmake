# Helpers shared by the subsystems' CMakeLists.

# The libraries of every subsystem built so far, bottom first. Tests, benchmarks
# and fuzz targets link these.
set_property(GLOBAL PROPERTY VELLUMIX_LIBRARIES "")

# vellumix_add_library(<name> [LIBS ...]): a static library from every .cpp/.h/.ui
# of the calling folder.
function(vellumix_add_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    set_property(GLOBAL APPEND PROPERTY VELLUMIX_LIBRARIES ${name})
endfunction()
