# The precompiled headers: the standard headers that most units read (and for the test programs
# the test frameworks), compiled once per configuration and reused by every target (game_warnings
# and game_test_program). They hold no header of the project's own, so no change of the project
# rebuilds them, and the compiler cache shares them between clones (the sloppiness the launcher
# sets, CMakeLists.txt). The test programs' one adds the test frameworks; the libraries' one
# leaves them out, since no library sees them. A unit still includes what it uses: a build with
# GAME_PRECOMPILED_HEADERS=OFF shows where one does not.
#
# GCC 12 warns of bounds and uninitialised reads in the standard library's inlined string copies
# (known false alarms, which it keeps quiet in system headers, seen in strings held by variants)
# once those headers come from a precompiled header, whose locations no longer count as a system
# header's: units that use one leave these warnings to the build without it.
option(GAME_PRECOMPILED_HEADERS "Compile the standard and third-party headers once per configuration" ON)
if(NOT GAME_PRECOMPILED_HEADERS)
    return()
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(GAME_PCH_QUIET_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
        -Wno-maybe-uninitialized)
endif()

# What most units read, and no more: a header that few units need (the JSON library, files and
# streams) costs every unit the time to load it from the precompiled header.
set(game_pch_headers
    <algorithm> <any> <array> <charconv> <cmath> <compare> <concepts> <coroutine> <cstddef>
    <cstdint> <cstring> <exception> <functional> <initializer_list> <iterator> <limits> <list>
    <map> <memory> <optional> <span> <stdexcept> <string> <string_view> <tuple> <type_traits>
    <unordered_map> <unordered_set> <utility> <variant> <vector>)

# clang stamps its precompiled header with the time it was written, and the compiler cache takes no
# unit that reads a stamped one.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-Xclang -fno-pch-timestamp)
endif()

add_library(game_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/precompiled_header.cc)
target_compile_options(game_pch PRIVATE -Wall -Wextra -Wpedantic -Werror)
target_precompile_headers(game_pch PRIVATE ${game_pch_headers})

if(GAME_BUILD_TESTS)
    add_library(game_test_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/precompiled_header.cc)
    target_link_libraries(game_test_pch PRIVATE GTest::gmock)
    target_compile_options(game_test_pch PRIVATE -Wall -Wextra -Wpedantic -Werror
        ${GAME_TEST_OPTIMIZATION_OPTION})
    target_precompile_headers(game_test_pch PRIVATE ${game_pch_headers}
        <gmock/gmock.h> <gtest/gtest.h>)
endif()
