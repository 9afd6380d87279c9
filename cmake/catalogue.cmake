# SPDX-License-Identifier: MIT
# The catalogue of sentences compiled into the programs and the web module: catalogue/<lang>.po
# made into a C++ table at build time. Included by the main build, the web build and the fuzz
# build, each of which adds the table's source to what it compiles.
set(RECHENSTAB_LANGUAGE "de" CACHE STRING "The language of the interface: catalogue/<language>.po")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Sets `out_var` to the generated table's source, catalogue_table.cpp in the current binary dir,
# made from the catalogue of RECHENSTAB_LANGUAGE or from the .po file given after `out_var`.
function(rechenstab_catalogue_table out_var)
    get_filename_component(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../catalogue ABSOLUTE)
    set(po ${dir}/${RECHENSTAB_LANGUAGE}.po)
    set(table ${CMAKE_CURRENT_BINARY_DIR}/catalogue_table.cpp)
    if(ARGC GREATER 1)
        set(po ${ARGV1})
        get_filename_component(name ${po} NAME_WE)
        set(table ${CMAKE_CURRENT_BINARY_DIR}/${name}_table.cpp)
    endif()
    if(NOT EXISTS ${po})
        message(FATAL_ERROR "There is no catalogue ${po}")
    endif()
    add_custom_command(
        OUTPUT ${table}
        COMMAND ${Python3_EXECUTABLE} ${dir}/make_catalogue.py ${po} ${table}
        DEPENDS ${po} ${dir}/make_catalogue.py
        COMMENT "Making the catalogue table of ${po}"
        VERBATIM)
    set(${out_var} ${table} PARENT_SCOPE)
endfunction()
