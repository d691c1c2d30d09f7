# How the build keeps its time down: sources compiled a few at a time, and
# test code compiled for speed.

# Unity builds: the sources of a target are compiled in batches, each batch
# one translation unit, so the headers and the template code its files share
# (Qt, nlohmann) are compiled once per batch instead of once per file. Names
# private to a source file must therefore be unique in its target. Configure
# with -DCMAKE_UNITY_BUILD=OFF to compile file by file.
if(NOT DEFINED CMAKE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
endif()
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

# talvo_test_code(<target>): the code of tests and test tools is compiled
# for a quick build that still debugs well (line tables, light
# optimisation); the program's libraries they test keep the build type's
# flags.
function(talvo_test_code target)
    target_compile_options(${target} PRIVATE -Og -g1)
endfunction()
