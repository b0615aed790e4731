# The library headers that nearly every file needs are compiled once and shared by all targets.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(pelko_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(pelko_precompiled PUBLIC glm::glm fmt::fmt)
target_precompile_headers(pelko_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <typeindex> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)

function(pelko_configure_target target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${target} REUSE_FROM pelko_precompiled)
endfunction()

# Makes the library pelko_<folder> from every source file below the folder, except a main.cpp.
function(pelko_add_layer folder)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(pelko_${folder} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(pelko_${folder} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    pelko_configure_target(pelko_${folder})
    set_property(GLOBAL APPEND PROPERTY PELKO_LAYERS ${folder})
endfunction()

# Lets the build fail on an include that runs up the layers, in the order in which they were added. It runs
# again whenever a source file of a layer changes.
function(pelko_check_layers)
    get_property(layers GLOBAL PROPERTY PELKO_LAYERS)
    set(sources)
    foreach(layer IN LISTS layers)
        file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS ${layer}/*.h ${layer}/*.cpp)
        list(APPEND sources ${layer_sources})
    endforeach()
    list(JOIN layers "," order)
    set(script ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake)
    set(stamp ${PROJECT_BINARY_DIR}/layers_checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -D ROOT=${PROJECT_SOURCE_DIR} -D LAYERS=${order} -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} ${script}
        COMMENT "Checking that each layer includes only the layers below it"
        VERBATIM)
    add_custom_target(pelko_layers_checked ALL DEPENDS ${stamp})
endfunction()

function(pelko_add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    pelko_configure_target(${name})
endfunction()
