# Helpers shared by every folder of the build.

# corvane_library(NAME DEPENDS dep...)
# One library per folder of src/: every .cpp below src/NAME, included as "NAME/...".
function(corvane_library name)
    cmake_parse_arguments(ARG "AUTOMOC" "" "DEPENDS;PRECOMPILE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${name}/*.cpp")
    # A program's main() is not part of its folder's library.
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${name}/*.h")
    if(NOT sources)
        # Headers only so far: still a target, so that the layers above can link it.
        add_library(corvane_${name} INTERFACE)
        target_include_directories(corvane_${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
        target_link_libraries(corvane_${name} INTERFACE ${ARG_DEPENDS})
        return()
    endif()
    add_library(corvane_${name} STATIC ${sources} ${headers})
    target_include_directories(corvane_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(corvane_${name} PUBLIC ${ARG_DEPENDS})
    if(ARG_AUTOMOC)
        set_target_properties(corvane_${name} PROPERTIES AUTOMOC ON)
    endif()
    target_precompile_headers(corvane_${name} PRIVATE
        <algorithm> <cstdint> <memory> <optional> <string> <string_view> <vector>
        ${ARG_PRECOMPILE})
endfunction()

# corvane_tests(LAYER DEPENDS dep...)
# One test program per folder of tests/, run by CTest test by test.
function(corvane_tests layer)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${layer}/*.cpp")
    if(NOT sources)
        return()
    endif()
    set(target ${layer}_tests)
    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_compile_definitions(${target} PRIVATE
        CORVANE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
        CORVANE_PROGRAM_FOLDER="${CORVANE_PROGRAM_FOLDER}")
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <string> <vector>)
    include(GoogleTest)
    # Leaks of the system libraries below Qt are no faults of ours; tests/lsan.supp names them.
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
            ENVIRONMENT_MODIFICATION
                "LSAN_OPTIONS=set:suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
endfunction()
