# SPDX-License-Identifier: MIT
# Each library shows the targets that link it its own folder's headers and no other's, so that an
# include across a layer the library must not cross fails to build. Its include root in the
# build tree holds one link, to its own source folder: "core/drag.h" is found by what links core
# and by nothing else. The spelling of the includes stays the source tree's.
get_filename_component(RECHENSTAB_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# `folder` is the library's source folder, relative to the source root ("core",
# "tools/rule_render"). Where two libraries share a folder, the upper one names its headers with
# ONLY and the lower one leaves them out with EXCEPT, so that the lower one's users do not see
# them either.
function(rechenstab_headers target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ONLY;EXCEPT")
    set(source ${RECHENSTAB_SOURCE_ROOT}/${folder})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    set(shown ${root}/${folder})
    # A link left by an earlier configure, to the folder or to headers since taken out.
    if(IS_SYMLINK ${shown})
        file(REMOVE ${shown})
    elseif(EXISTS ${shown})
        file(REMOVE_RECURSE ${shown})
    endif()
    if(NOT arg_ONLY AND NOT arg_EXCEPT)
        get_filename_component(parent ${shown} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${source} ${shown} SYMBOLIC)
    else()
        set(headers ${arg_ONLY})
        if(arg_EXCEPT)
            file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.h)
            list(REMOVE_ITEM headers ${arg_EXCEPT})
        endif()
        file(MAKE_DIRECTORY ${shown})
        foreach(header IN LISTS headers)
            file(CREATE_LINK ${source}/${header} ${shown}/${header} SYMBOLIC)
        endforeach()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# The source root as an include directory would let a target include anything; refused at
# configure time for every target under `dir`.
function(rechenstab_check_layers dir)
    get_filename_component(source_root ${RECHENSTAB_SOURCE_ROOT} REALPATH)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
            get_target_property(dirs ${target} ${property})
            if(dirs)
                foreach(include IN LISTS dirs)
                    get_filename_component(include ${include} REALPATH)
                    if(include STREQUAL source_root)
                        message(FATAL_ERROR "${target} includes from the source root, past the "
                            "layers: link the libraries whose headers it uses instead")
                    endif()
                endforeach()
            endif()
        endforeach()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        rechenstab_check_layers(${subdir})
    endforeach()
endfunction()

# A rule's folder `id`: the Qt-free library id_model from the MODEL sources and, with Qt, the
# window library id_window from WINDOW.h and WINDOW.cpp and the program `id` from main.cpp.
function(rechenstab_rule id)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "WINDOW" "MODEL")
    add_library(${id}_model STATIC ${arg_MODEL})
    rechenstab_headers(${id}_model ${id} EXCEPT ${arg_WINDOW}.h)
    target_link_libraries(${id}_model PUBLIC core canvas)
    if(RECHENSTAB_WITH_QT)
        add_library(${id}_window STATIC ${arg_WINDOW}.cpp)
        rechenstab_headers(${id}_window ${id} ONLY ${arg_WINDOW}.h)
        target_link_libraries(${id}_window PUBLIC rule_window ${id}_model Qt6::Widgets)
        add_executable(${id} main.cpp)
        target_link_libraries(${id} PRIVATE ${id}_window)
    endif()
endfunction()
