# SPDX-License-Identifier: MIT
# The catalogue of sentences compiled into the programs and the web module: catalogue/<lang>.po
# made into a C++ table at build time. Included by the main build, the web build and the fuzz
# build, each of which adds the table's source to what it compiles.
set(RECHENSTAB_LANGUAGE "de" CACHE STRING "The language of the interface: catalogue/<language>.po")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

get_filename_component(rechenstab_catalogue_dir ${CMAKE_CURRENT_LIST_DIR}/../catalogue ABSOLUTE)

# Sets `out_var` to the generated table's source, catalogue_table.cpp in the current binary dir.
function(rechenstab_catalogue_table out_var)
    set(po ${rechenstab_catalogue_dir}/${RECHENSTAB_LANGUAGE}.po)
    if(NOT EXISTS ${po})
        message(FATAL_ERROR "There is no catalogue ${po}")
    endif()
    set(table ${CMAKE_CURRENT_BINARY_DIR}/catalogue_table.cpp)
    add_custom_command(
        OUTPUT ${table}
        COMMAND Python3::Interpreter ${rechenstab_catalogue_dir}/make_catalogue.py ${po} ${table}
        DEPENDS ${po} ${rechenstab_catalogue_dir}/make_catalogue.py
        COMMENT "Making the ${RECHENSTAB_LANGUAGE} catalogue's table"
        VERBATIM)
    set(${out_var} ${table} PARENT_SCOPE)
endfunction()
