# orivo_add_library(name DIRS dir...) builds a static library from every source under the
# given folders. A folder is one subsystem or one platform area, and a new class file joins
# its library by being added to the folder.
function(orivo_add_library name)
    cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PRIVATE orivo_warnings)
endfunction()

# orivo_add_test(name DIRS dir... LIBS lib...) builds one GoogleTest program from every test
# source under the given folders and registers its cases with ctest.
function(orivo_add_test name)
    cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main orivo_warnings)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "ORIVO_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data")
endfunction()
