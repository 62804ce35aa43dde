# The two shapes of target that the project has: a room's library and a room's tests.

include(GoogleTest)

set(NINEFOLD_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <sstream> <string> <string_view> <unordered_map> <utility> <vector>)

# ninefold_library(<name> [PRECOMPILE <header>...])
# A static library of every source below the current folder but main.cpp. Includes start at the project's root.
function(ninefold_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "PRECOMPILE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${name} PRIVATE ${NINEFOLD_STANDARD_HEADERS} ${ARG_PRECOMPILE})
endfunction()

# ninefold_test_program(<name> <source>...)
# Each of its tests runs in a process of its own.
function(ninefold_test_program name)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE test_main GTest::gmock)
    # The tests note the game commands that cross their sockets, for Commands.EachCrossesASocket.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT NINEFOLD_COMMAND_LOG=${PROJECT_BINARY_DIR}/tests/command_log
                                    FIXTURES_REQUIRED command_log)
endfunction()

# ninefold_tests(<folder> LINK <library>... [PRECOMPILE <header>...])
# One program of every source below tests/<folder>.
function(ninefold_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LINK;PRECOMPILE")
    string(TOLOWER ${folder}_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    ninefold_test_program(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    target_precompile_headers(${name} PRIVATE ${NINEFOLD_STANDARD_HEADERS} <gmock/gmock.h> ${ARG_PRECOMPILE})
endfunction()
