# How the build keeps its time down: sources compiled a few at a time, line
# tables for debugging, a quicker linker, and test code compiled for speed.

# Unity builds: the sources of a target are compiled in batches, each batch
# one translation unit, so the headers and the template code its files share
# (Qt, nlohmann) are compiled once per batch instead of once per file. Names
# private to a source file must therefore be unique in its target. Configure
# with -DCMAKE_UNITY_BUILD=OFF to compile file by file.
if(NOT DEFINED CMAKE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
endif()
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

# Line tables are the debugging information of the default build (-g1):
# backtraces and a debugger still name functions, files and lines; full
# information (variables, types) made objects four times larger and every
# compilation and link slower. Configure with -DCMAKE_BUILD_TYPE=Debug for it.
add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)

# The gold linker, where the toolchain has it, links the large test programs
# in well under half the default linker's time.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold TALVO_HAS_GOLD_LINKER)
if(TALVO_HAS_GOLD_LINKER)
    add_link_options(-fuse-ld=gold)
endif()

# talvo_test_code(<target>): the code of tests and test tools is compiled
# for a quick build that still debugs well (line tables, light
# optimisation); the program's libraries they test keep the build type's
# flags.
function(talvo_test_code target)
    target_compile_options(${target} PRIVATE -Og -g1)
endfunction()
