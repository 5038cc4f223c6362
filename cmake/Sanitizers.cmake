if(ORIVO_SANITIZE AND ORIVO_TSAN)
    message(FATAL_ERROR "ORIVO_SANITIZE and ORIVO_TSAN cannot be combined")
endif()
if(ORIVO_FUZZ AND ORIVO_TSAN)
    message(FATAL_ERROR "ORIVO_FUZZ and ORIVO_TSAN cannot be combined")
endif()
if(ORIVO_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORIVO_FUZZ needs clang (libFuzzer)")
endif()

# The fuzz targets run under AddressSanitizer and UndefinedBehaviorSanitizer too, so a build with
# both serves the tests and the fuzz targets from one compilation of every source.
if(ORIVO_SANITIZE OR ORIVO_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ORIVO_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# orivo_fuzz_coverage(ON|OFF): whether the targets made after it in this folder and the folders
# added after it carry libFuzzer's coverage counters. The fuzz build turns them on for the
# program's own libraries, so that libFuzzer sees their coverage; tools and tests build without
# them (a program that does not link the fuzzer finds the counters' hooks in the sanitizers'
# runtime). The fuzz targets themselves link the fuzzer (fuzz/CMakeLists.txt).
function(orivo_fuzz_coverage state)
    if(NOT ORIVO_FUZZ)
        return()
    endif()
    get_directory_property(options COMPILE_OPTIONS)
    list(REMOVE_ITEM options -fsanitize=fuzzer-no-link)
    if(state)
        list(APPEND options -fsanitize=fuzzer-no-link)
    endif()
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${options}")
endfunction()
