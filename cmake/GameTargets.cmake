# game_area(<target> [DEPS <targets...>] [PRIVATE_DEPS <targets...>] [TEST_DEPS <targets...>])
#
# Declares the library of the folder that calls it: every *.cc of the folder except *_test.cc
# goes into <target>; every *_test.cc goes into one test executable <target>_tests, whose
# cases are registered with CTest one by one (each runs in its own process, so process-wide
# state never leaks between tests).
function(game_area target)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})

    file(GLOB all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cc)
    set(sources ${all_sources})
    if(test_sources)
        list(REMOVE_ITEM sources ${test_sources})
    endif()

    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
        game_warnings(${target})
    else()
        # A folder of headers only.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    endif()

    if(GAME_BUILD_TESTS AND test_sources)
        add_executable(${target}_tests ${test_sources})
        target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS}
            testing_source_tree GTest::gmock GTest::gtest_main)
        game_test_program(${target}_tests)
        gtest_discover_tests(${target}_tests
            WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
            PROPERTIES TIMEOUT 120
            DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

function(game_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# game_test_program(<target>): the warnings of every target, and -Og in the optimised build
# types. A test's code runs once per test, so the optimiser's passes buy nothing there, and they
# are a quarter of a test file's compile time; -Og keeps the line tables exact besides.
function(game_test_program target)
    game_warnings(${target})
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og>)
endfunction()

# game_benchmark(<name> DEPS <targets...>): bench/<name>.cc as a Google Benchmark program.
function(game_benchmark name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cc)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    game_warnings(${name})
endfunction()
