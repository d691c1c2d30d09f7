# How the build keeps its time down: precompiled headers shared between the
# targets of one kind, and test code compiled for speed.

# talvo_precompiled_family(<family> <header> <libraries>...): the
# precompiled <header> that the targets of <family> share. It is built once,
# for a target of its own that links only <libraries>, so it holds no macro
# that one of its users lacks (a precompiled header is refused where a macro
# defined when it was built is missing); the users may define more. Call it
# in the folder of the family's users: the Qt test library defines macros
# that name the folder.
function(talvo_precompiled_family family header)
    set(donor talvo_precompiled_${family})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${donor}.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "// Builds the precompiled header of its family.\n")
    endif()
    add_library(${donor} OBJECT ${source})
    target_include_directories(${donor} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${donor} PRIVATE ${ARGN})
    target_precompile_headers(${donor} PRIVATE ${header})
    set_property(GLOBAL PROPERTY TALVO_PRECOMPILED_${family} ${donor})
endfunction()

# talvo_precompile(<target> <family>): <target> compiles with the
# precompiled header of <family>; its compiler options must match the
# family's.
function(talvo_precompile target family)
    get_property(donor GLOBAL PROPERTY TALVO_PRECOMPILED_${family})
    if(NOT donor)
        message(FATAL_ERROR "No precompiled header family ${family} for ${target}")
    endif()
    target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()

# talvo_test_code(<target>): the code of tests and test tools is compiled
# for a quick build that still debugs well (line tables, light
# optimisation); the program's libraries they test keep the build type's
# flags.
function(talvo_test_code target)
    target_compile_options(${target} PRIVATE -Og -g1)
endfunction()
