# Fails when a source file of a layer includes a file of a layer above it, and names each such include.
# Every target sees the whole repository as its include folder, so the compiler alone would let one through.
# Usage: cmake -D ROOT=<repository> -D LAYERS=<bottom>,...,<top> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" layers "${LAYERS}")
set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")

# The path that an include written in <file> names, relative to the repository when it lies inside it.
function(resolve file written result)
    get_filename_component(folder ${file} DIRECTORY)
    cmake_path(SET beside NORMALIZE "${folder}/${written}")
    # As the compiler does for a quoted include: the including file's own folder first, then the root.
    if(EXISTS ${ROOT}/${beside})
        set(${result} ${beside} PARENT_SCOPE)
    else()
        cmake_path(SET rooted NORMALIZE "${written}")
        set(${result} ${rooted} PARENT_SCOPE)
    endif()
endfunction()

set(faults 0)
set(below)
foreach(layer IN LISTS layers)
    list(APPEND below ${layer})
    list(JOIN below ", " allowed)
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${ROOT}/${file} lines REGEX "${include_line}")
        foreach(line IN LISTS lines)
            # A semicolon later on the line splits it in two; only the part with the include matches.
            if(NOT line MATCHES "${include_line}")
                continue()
            endif()
            set(written ${CMAKE_MATCH_1})
            resolve(${file} ${written} target)
            string(REGEX MATCH "^[^/]+" top "${target}")
            if(top IN_LIST layers AND NOT top IN_LIST below)
                message(NOTICE "${file} includes \"${written}\": ${layer} may include only ${allowed}")
                math(EXPR faults "${faults} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "${faults} include(s) run up the layers")
endif()
