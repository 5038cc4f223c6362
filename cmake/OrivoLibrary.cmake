# orivo_glob_sources(out dir...): every source and header under the folders (of the calling
# CMakeLists.txt's folder), found again when a file is added or removed.
function(orivo_glob_sources out)
    set(sources)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# orivo_add_library(name DIRS dir...) builds a static library from every source under the
# given folders. A folder is one subsystem or one platform area, and a new class file joins
# its library by being added to the folder.
function(orivo_add_library name)
    cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
    orivo_glob_sources(sources ${ARG_DIRS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PRIVATE orivo_warnings)
    orivo_precompile_standard_library(${name})
endfunction()

# orivo_bypass_compiler_cache(target): a target with a precompiled header compiles without the
# compiler cache, which costs it more than it saves (cmake/CompilerCache.cmake).
function(orivo_bypass_compiler_cache target)
    if(ORIVO_PCH_BYPASSES_CACHE)
        set_target_properties(${target} PROPERTIES C_COMPILER_LAUNCHER "" CXX_COMPILER_LAUNCHER "")
    endif()
endfunction()

# orivo_precompile_standard_library(target): in the clang builds (the sanitizer builds of the
# tests), the target's sources are compiled with the C++ library's headers they use most
# precompiled: those headers are nine tenths of what a source of the program parses. The release
# build (the system's compiler) compiles every source without them, so a source that leaves out
# an include it needs still fails there.
function(orivo_precompile_standard_library target)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        return()
    endif()
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <atomic> <condition_variable> <cstddef>
        <cstdint> <cstring> <deque> <functional> <map> <memory> <mutex> <optional> <string> <string_view>
        <thread> <utility> <vector>)
    orivo_bypass_compiler_cache(${target})
endfunction()

# orivo_precompile_test_framework(target): the target's sources are compiled with GoogleTest's and
# GoogleMock's headers precompiled.
function(orivo_precompile_test_framework target)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
    orivo_bypass_compiler_cache(${target})
endfunction()

# Whether a test source holds a suite named ...Threads (threaded) or no suite at all (a helper).
function(orivo_classify_test_source source threaded helper)
    set(suite "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
    file(STRINGS ${source} suites REGEX "${suite}")
    file(STRINGS ${source} threadedSuites REGEX "${suite}[A-Za-z0-9_]*Threads,")
    set(${threaded} FALSE PARENT_SCOPE)
    set(${helper} FALSE PARENT_SCOPE)
    if(threadedSuites)
        set(${threaded} TRUE PARENT_SCOPE)
    elseif(NOT suites)
        set(${helper} TRUE PARENT_SCOPE)
    endif()
endfunction()

# orivo_add_test(name DIRS dir... [EXCLUDE dir...] LIBS lib...) builds one GoogleTest program from
# every test source under the given folders (but those under the EXCLUDE folders, which another
# program builds, and those of ORIVO_TEST_SHARED_SOURCES, which object libraries among LIBS bring)
# and registers its suites with ctest.
#
# Programs with a suite named ...Threads are part of the target orivo_threads_tests. The
# ThreadSanitizer build runs only those suites: it builds that target, and there these programs
# compile only the sources with such a suite and the helpers.
function(orivo_add_test name)
    cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;LIBS" ${ARGN})
    set(sources)
    set(threadedSources)
    set(hasThreads FALSE)
    orivo_glob_sources(excluded ${ARG_EXCLUDE})
    orivo_glob_sources(found ${ARG_DIRS})
    foreach(source IN LISTS found)
        if(source IN_LIST ORIVO_TEST_SHARED_SOURCES OR source IN_LIST excluded)
            continue()
        endif()
        set(threaded FALSE)
        set(helper TRUE)
        if(source MATCHES "\\.cpp$")
            orivo_classify_test_source(${source} threaded helper)
            if(ORIVO_TSAN)
                # A suite added to a source changes what this build compiles.
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
            endif()
        endif()
        if(threaded)
            set(hasThreads TRUE)
        endif()
        if(threaded OR helper)
            list(APPEND threadedSources ${source})
        endif()
        list(APPEND sources ${source})
    endforeach()
    if(ORIVO_TSAN AND hasThreads)
        set(sources ${threadedSources})
    endif()
    add_executable(${name} ${sources})
    if(hasThreads)
        if(NOT TARGET orivo_threads_tests)
            add_custom_target(orivo_threads_tests)
        endif()
        add_dependencies(orivo_threads_tests ${name})
    endif()
    # test_paths: where the tests find the checkout's and the build's files (tests/CMakeLists.txt).
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_paths GTest::gmock GTest::gtest_main orivo_warnings)
    # A position-dependent program starts without the dynamic loader relocating hundreds of
    # thousands of addresses of the sanitized code (ThreadSanitizer keeps its programs
    # position-independent).
    if(NOT ORIVO_TSAN)
        target_link_options(${name} PRIVATE -no-pie)
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    # The test framework's headers are most of what a test source parses: each program parses
    # them once.
    if(ORIVO_TEST_PCH)
        orivo_precompile_test_framework(${name})
    endif()
    orivo_register_test_suites(${name})
endfunction()

# Cases of a suite beyond which its ctest entry is split into parts (and up to which smaller suites
# share one), and the time a case may take.
set(ORIVO_BATCH_CASES 12)
set(ORIVO_CASE_TIMEOUT 300)

# Registers a ctest entry per test suite of the program (cmake/OrivoTestSuites.cmake), listed
# when ctest runs and the program (or the lister) is newer than the list. Tests that do not make a
# device root of their own use one in the build tree, never the user's device.
function(orivo_register_test_suites name)
    set(program $<TARGET_FILE:${name}>)
    set(entries ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
    set(environment "ORIVO_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data"
        "ORIVO_DEVICE_ROOT=${CMAKE_CURRENT_BINARY_DIR}/device")
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
    file(GENERATE OUTPUT ${include_file} CONTENT
"if(EXISTS [==[${program}]==])
    if(NOT EXISTS [==[${entries}]==] OR
       NOT [==[${entries}]==] IS_NEWER_THAN [==[${program}]==] OR
       NOT [==[${entries}]==] IS_NEWER_THAN \${CMAKE_CURRENT_LIST_FILE} OR
       NOT [==[${entries}]==] IS_NEWER_THAN [==[${PROJECT_SOURCE_DIR}/cmake/OrivoTestSuites.cmake]==])
        set(ORIVO_PROGRAM [==[${program}]==])
        set(ORIVO_WORKING_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
        set(ORIVO_ENVIRONMENT [==[${environment}]==])
        set(ORIVO_OUTPUT [==[${entries}]==])
        set(ORIVO_BATCH_CASES ${ORIVO_BATCH_CASES})
        set(ORIVO_CASE_TIMEOUT ${ORIVO_CASE_TIMEOUT})
        include([==[${PROJECT_SOURCE_DIR}/cmake/OrivoTestSuites.cmake]==])
    endif()
    include([==[${entries}]==])
else()
    add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
