# Libraries and test programs compile their files in batches: each batch is one unit that
# includes a few of them, so that the headers they share are parsed, and their inline code
# generated, once per batch instead of once per file. Every unit pays the same fixed cost of the
# precompiled header and the project's headers before its own code (docs/PERFORMANCE.md, "Test
# programs in batches" and "Libraries in batches").
#
# The batches are written by this file rather than by CMake's UNITY_BUILD, whose batch files name
# their members by absolute path: the compiler cache keys a unit on its text, so a second clone at
# another path would miss every batch. Here a batch names its members relative to the checkout, as
# the include path finds them, and is rewritten only when its list changes, so that an unchanged
# batch keeps its object and its cache entry.
#
# A file keeps its helpers in an anonymous namespace, which a batch shares: two files of one
# batch must not define the same name there (the compiler reports the second one as a
# redefinition), nor leave a macro or a using-directive behind. A file with options of its own
# (a COMPILE_OPTIONS or SKIP_PRECOMPILE_HEADERS property, set before its folder's game_area, or
# GAME_COMPILED_ALONE where another folder gives it its definitions) compiles alone. Configure with -DGAME_UNITY_BUILD=OFF to compile every file alone.
option(GAME_UNITY_BUILD "Compile the files of each library and test program in batches" ON)
# Eight files share a unit, a library's and a test program's: the headers they share are then
# parsed once for eight (docs/PERFORMANCE.md, "The heaviest folders in batches of eight" and
# "Test programs at eight files a batch"). The sanitizer build's instrumented batches of eight
# take at most 1.9 GB (a test batch of the save), within the 2 GB a job that scripts/build allows
# (docs/PERFORMANCE.md, "The sanitizer build's libraries at eight" and "The sanitizer build's
# test programs at eight").
set(GAME_LIBRARY_BATCH_SIZE 8 CACHE STRING "Files per batch of a library")
set(GAME_TEST_BATCH_SIZE 8 CACHE STRING "Test files per batch of a test program")

# game_test_batch_at_most(<n>): a folder whose test batches would pass the build-weight ceilings
# at the default size (its test files are heavy) caps its own size before its game_area; a
# library's heavy files compile alone instead (GAME_COMPILED_ALONE).
macro(game_test_batch_at_most n)
    if(GAME_TEST_BATCH_SIZE GREATER ${n})
        set(GAME_TEST_BATCH_SIZE ${n})
    endif()
endmacro()

# game_unity_sources(<target> [LIBRARY] <sources...>): adds the sources to <target>, in batches of
# GAME_TEST_BATCH_SIZE files (GAME_LIBRARY_BATCH_SIZE for a LIBRARY's) in the order of their
# names. A folder whose files are too heavy to share a unit sets the size 1 for itself
# (set(GAME_TEST_BATCH_SIZE 1) or set(GAME_LIBRARY_BATCH_SIZE 1) before its game_area).
function(game_unity_sources target)
    cmake_parse_arguments(ARG "LIBRARY" "" "" ${ARGN})
    set(sources ${ARG_UNPARSED_ARGUMENTS})
    if(ARG_LIBRARY)
        set(size ${GAME_LIBRARY_BATCH_SIZE})
        set(suffix "")
    else()
        set(size ${GAME_TEST_BATCH_SIZE})
        # The name ends in _test.cc, so that scripts/build-weight counts the batch as a test unit.
        set(suffix "_test")
    endif()
    set(alone "")
    foreach(source IN LISTS sources)
        get_source_file_property(options ${source} COMPILE_OPTIONS)
        get_source_file_property(no_pch ${source} SKIP_PRECOMPILE_HEADERS)
        get_source_file_property(compiled_alone ${source} GAME_COMPILED_ALONE)
        if(options OR no_pch OR compiled_alone)
            list(APPEND alone ${source})
        endif()
    endforeach()
    if(alone)
        target_sources(${target} PRIVATE ${alone})
        list(REMOVE_ITEM sources ${alone})
    endif()
    list(LENGTH sources count)
    if(NOT GAME_UNITY_BUILD OR count LESS 2 OR size LESS 2)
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
        if(in_batch EQUAL size)
            _game_unity_batch(${target} ${folder} batch_${batch}${suffix}.cc "${content}")
            math(EXPR batch "${batch} + 1")
            set(content "")
            set(in_batch 0)
        endif()
    endforeach()
    if(in_batch GREATER 0)
        _game_unity_batch(${target} ${folder} batch_${batch}${suffix}.cc "${content}")
    endif()
    # GCC counts every file but the unit's own as a header, and so takes the files' own types in
    # anonymous namespaces, used in their coroutines' frames, for a header's.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# game_batch_target_sources(<target>): compiles the .cc files already added to <target> in
# batches of GAME_LIBRARY_BATCH_SIZE, for a program whose files are added by many target_sources
# calls (the game's front end: a file per area). Called after the last of them; a file added
# later compiles alone.
function(game_batch_target_sources target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    set(files "")
    set(others "")
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.cc$")
            get_filename_component(absolute ${source} ABSOLUTE BASE_DIR ${folder})
            list(APPEND files ${absolute})
        else()
            list(APPEND others ${source})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES files)
    set_property(TARGET ${target} PROPERTY SOURCES ${others})
    game_unity_sources(${target} LIBRARY ${files})
endfunction()

function(_game_unity_batch target folder name content)
    set(file ${folder}/${name})
    file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
    target_sources(${target} PRIVATE ${file})
endfunction()
