# A test program compiles its test files in batches: each batch is one unit that includes a few
# of them, so that the headers they share are parsed, and their inline code generated, once per
# batch instead of once per file. Test files are what most units of the build are, and each pays
# the same fixed cost of the precompiled header and the project's headers before its own code
# (docs/PERFORMANCE.md, "Test programs in batches").
#
# The batches are written by this file rather than by CMake's UNITY_BUILD, whose batch files name
# their members by absolute path: the compiler cache keys a unit on its text, so a second clone at
# another path would miss every batch. Here a batch names its members relative to the checkout, as
# the include path finds them, and is rewritten only when its list changes, so that an unchanged
# batch keeps its object and its cache entry.
#
# A test file keeps its helpers in an anonymous namespace, which a batch shares: two files of one
# batch must not define the same name there (the compiler reports the second one as a
# redefinition). Configure with -DGAME_UNITY_BUILD=OFF to compile every file alone.
option(GAME_UNITY_BUILD "Compile each test program's files in batches" ON)
set(GAME_UNITY_BATCH_SIZE 4 CACHE STRING "Test files per batch of a test program")

# game_unity_sources(<target> <sources...>): adds the sources to <target>, in batches of
# GAME_UNITY_BATCH_SIZE files in the order of their names. A folder whose test files are too heavy
# to share a unit sets the size 1 for itself (set(GAME_UNITY_BATCH_SIZE 1) before its game_area).
function(game_unity_sources target)
    set(sources ${ARGN})
    list(LENGTH sources count)
    if(NOT GAME_UNITY_BUILD OR count LESS 2 OR GAME_UNITY_BATCH_SIZE LESS 2)
        target_sources(${target} PRIVATE ${sources})
        return()
    endif()
    list(SORT sources)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
    set(batch 0)
    set(content "")
    set(in_batch 0)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
        string(APPEND content "#include \"${relative}\"\n")
        math(EXPR in_batch "${in_batch} + 1")
        if(in_batch EQUAL GAME_UNITY_BATCH_SIZE)
            _game_unity_batch(${target} ${folder} ${batch} "${content}")
            math(EXPR batch "${batch} + 1")
            set(content "")
            set(in_batch 0)
        endif()
    endforeach()
    if(in_batch GREATER 0)
        _game_unity_batch(${target} ${folder} ${batch} "${content}")
    endif()
    # GCC counts every file but the unit's own as a header, and so takes the test files' own
    # types in anonymous namespaces, used in their coroutines' frames, for a header's.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

function(_game_unity_batch target folder batch content)
    # The name ends in _test.cc, so that scripts/build-weight counts the batch as a test unit.
    set(file ${folder}/batch_${batch}_test.cc)
    file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
    target_sources(${target} PRIVATE ${file})
endfunction()
