# Helpers shared by the subsystems' CMakeLists.

# The libraries of every subsystem built so far, bottom first. Tests, benchmarks
# and fuzz targets link these.
set_property(GLOBAL PROPERTY VELLUMIX_LIBRARIES "")

# vellumix_refresh_automoc(<target> <sources>): AUTOMOC (CMake 3.25, Ninja)
# does not notice a header that joined a target's sources in an existing build
# tree: when the list changes, drop the target's autogen timestamp so that moc
# runs again.
function(vellumix_refresh_automoc name sources)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
    set(old_sources "")
    if(EXISTS ${list_file})
        file(READ ${list_file} old_sources)
    endif()
    if(NOT "${old_sources}" STREQUAL "${sources}")
        file(WRITE ${list_file} "${sources}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
endfunction()

# vellumix_add_library(<name> [LIBS ...]): a static library from every .cpp/.h/.ui
# of the calling folder.
function(vellumix_add_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
    # A subsystem whose first classes are still headers only is an interface
    # library, so that the layers above can already link it by name.
    set(cpp_sources ${sources})
    list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
    if(NOT cpp_sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
        set_property(GLOBAL APPEND PROPERTY VELLUMIX_LIBRARIES ${name})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    vellumix_refresh_automoc(${name} "${sources}")
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    set_property(GLOBAL APPEND PROPERTY VELLUMIX_LIBRARIES ${name})
endfunction()
