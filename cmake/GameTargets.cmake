# game_area(<target> [DEPS <targets...>] [PRIVATE_DEPS <targets...>] [TEST_DEPS <targets...>])
#
# Declares the library of the folder that calls it: every *.cc of the folder except the tests'
# goes into <target>; the *_test_support.cc files, which define what the folder's test-support
# headers declare, go into <target>_test_support, a library that the test programs of this and
# other folders link (those of other folders name it in their TEST_DEPS); every *_test.cc goes
# into one test executable <target>_tests, whose cases are registered with CTest one by one (each
# runs in its own process, so process-wide state never leaks between tests). The library and the
# test program compile their files in batches (GameUnityBuild.cmake), the test-support library
# as a library does.
function(game_area target)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})

    file(GLOB all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cc)
    file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test_support.cc)
    set(sources ${all_sources})
    if(test_sources OR support_sources)
        list(REMOVE_ITEM sources ${test_sources} ${support_sources})
    endif()

    if(sources)
        add_library(${target})
        game_unity_sources(${target} LIBRARY ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
        game_warnings(${target})
    else()
        # A folder of headers only.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    endif()

    if(GAME_BUILD_TESTS)
        game_test_support(${target} SOURCES ${support_sources} DEPS ${ARG_TEST_DEPS})
        game_tests(${target} SOURCES ${test_sources} DEPS ${ARG_TEST_DEPS})
    endif()
endfunction()

# game_test_support(<target> SOURCES <files...> DEPS <targets...>): <target>_test_support, the
# library of the test-support definitions of <target>'s folder, when it has any.
function(game_test_support target)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    if(ARG_SOURCES)
        add_library(${target}_test_support)
        game_unity_sources(${target}_test_support LIBRARY ${ARG_SOURCES})
        target_link_libraries(${target}_test_support PUBLIC ${target} ${ARG_DEPS}
            testing_source_tree GTest::gmock)
        game_test_program(${target}_test_support)
    endif()
endfunction()

# The sanitizer build runs each test program whole, one CTest test per program: its test
# programs link the libraries shared, and their relocations make a process start take up to a
# second and a half, so a process per case made the unit tests a quarter of the sanitizer suite
# (docs/PERFORMANCE.md, "`.ci/run` on a fresh clone, and where the sanitizer suite's time goes").
# The cases reset the process between them as they do in the plain build, which keeps one CTest
# test per case.

# game_tests(<target> SOURCES <files...> DEPS <targets...>): <target>_tests, the test program of
# <target>'s folder, when it has tests, with its cases registered one by one (in the sanitizer
# build, the program as one test).
function(game_tests target)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    if(ARG_SOURCES)
        add_executable(${target}_tests)
        game_unity_sources(${target}_tests ${ARG_SOURCES})
        target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_DEPS}
            testing_source_tree testing_main GTest::gmock)
        if(TARGET ${target}_test_support)
            target_link_libraries(${target}_tests PRIVATE ${target}_test_support)
        endif()
        game_test_program(${target}_tests)
        if(GAME_SANITIZE)
            add_test(NAME ${target}_tests COMMAND ${target}_tests --gtest_brief=1
                WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
            set_tests_properties(${target}_tests PROPERTIES TIMEOUT 900)
        else()
            gtest_discover_tests(${target}_tests
                WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                PROPERTIES TIMEOUT 120
                DISCOVERY_TIMEOUT 60)
        endif()
    endif()
endfunction()

# The optimisation of the game's own libraries and programs (src/ and app/) and of the network
# layer (platform/net/) in the optimised development build: the rest of the platform (the engine,
# the codecs) keeps the build type's -O2. A scripted run spends about four fifths of its time in
# the engine, the physics and the C and C++ libraries and a tenth in the game's own functions, so
# -O1 there costs a run about 3 % while the play build takes 11 to 15 % less processor time
# (docs/PERFORMANCE.md, "The game's own code optimised lightly"); the network layer waits on its
# peers and leaves the ciphers to the TLS library, and its Asio and Beast templates compile a
# fifth faster at -O1 ("The network layer optimised lightly"). Release builds optimise everything
# alike.
set(GAME_FEATURE_OPTIMIZATION -O1 CACHE STRING
    "Optimisation flag of the game's own code and the network layer in RelWithDebInfo builds")
set(GAME_FEATURE_OPTIMIZATION_OPTION $<$<CONFIG:RelWithDebInfo>:${GAME_FEATURE_OPTIMIZATION}>)

# game_warnings(<target> [NO_PRECOMPILED_HEADER]): the warnings of every target, the game's own
# optimisation for a target of src/, app/ or platform/net/, and the libraries' precompiled header unless the
# target compiles with other code-generation flags (the fuzzers' instrumentation), which a
# precompiled header must match.
function(game_warnings target)
    cmake_parse_arguments(ARG "NO_PRECOMPILED_HEADER" "" "" ${ARGN})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/src/" in_src)
    string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/app/" in_app)
    string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/platform/net/" in_net)
    if(in_src EQUAL 0 OR in_app EQUAL 0 OR in_net EQUAL 0)
        target_compile_options(${target} PRIVATE ${GAME_FEATURE_OPTIMIZATION_OPTION})
    endif()
    get_target_property(type ${target} TYPE)
    if(GAME_PRECOMPILED_HEADERS AND NOT ARG_NO_PRECOMPILED_HEADER
       AND NOT type STREQUAL "INTERFACE_LIBRARY")
        target_precompile_headers(${target} REUSE_FROM game_pch)
        target_compile_options(${target} PRIVATE ${GAME_PCH_QUIET_WARNINGS})
    endif()
endfunction()

# The optimisation of the test programs' own units wherever the libraries they test are
# optimised. A test's code runs once per test, so the optimiser's passes buy nothing there: -Og
# compiles a test batch about a third faster than -O2 (and than the sanitizer build's -O1, which
# the instrumentation makes dearer) and no slower than -O0, whose test programs run three to
# four times longer (docs/PERFORMANCE.md, "The test programs' optimisation level").
set(GAME_TEST_OPTIMIZATION -Og CACHE STRING
    "Optimisation flag of the test programs' own units where the libraries are optimised")
# Where the libraries are optimised: the optimised build types, and the sanitizer build's Debug
# (CMakeLists.txt).
if(GAME_SANITIZE)
    set(GAME_TEST_OPTIMIZATION_OPTION
        $<$<CONFIG:Debug,RelWithDebInfo,Release,MinSizeRel>:${GAME_TEST_OPTIMIZATION}>)
else()
    set(GAME_TEST_OPTIMIZATION_OPTION
        $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:${GAME_TEST_OPTIMIZATION}>)
endif()
# The sanitizer build's test units check each memory access by a call into the sanitizer's
# runtime rather than inline: the same checks in less code, a tenth less compile time, and a
# test's own code runs once per test. The libraries keep the inline checks their runs need.
if(GAME_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND GAME_TEST_OPTIMIZATION_OPTION --param=asan-instrumentation-with-call-threshold=0)
endif()

# game_test_program(<target>): the warnings of every target, and GAME_TEST_OPTIMIZATION where
# the libraries are optimised.
function(game_test_program target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
        ${GAME_TEST_OPTIMIZATION_OPTION})
    # A test program of the optimised build keeps no debug sections: nothing reads them (a
    # failure names its test and line, and the sanitizer build, whose reports need them, keeps
    # them), and they were three quarters of its size, 6 GB of a build folder. Its own units are
    # compiled without them (a twentieth of their compile time); the libraries' are stripped.
    if(NOT GAME_FULL_DEBUG_INFO AND NOT GAME_SANITIZE)
        target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g0>)
        target_link_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Wl,--strip-debug>)
    endif()
    if(GAME_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} REUSE_FROM game_test_pch)
        target_compile_options(${target} PRIVATE ${GAME_PCH_QUIET_WARNINGS})
    endif()
endfunction()

# game_benchmark(<name> DEPS <targets...>): bench/<name>.cc as a Google Benchmark program.
function(game_benchmark name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cc)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    game_warnings(${name})
    # A smoke run: each benchmark once at its smallest cost, timings not read.
    add_test(NAME bench.${name} COMMAND ${name} --benchmark_min_time=0)
    set_tests_properties(bench.${name} PROPERTIES ENVIRONMENT GAME_BENCH_SMOKE=1 LABELS bench)
endfunction()
