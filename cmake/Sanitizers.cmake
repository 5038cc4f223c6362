if(ORIVO_SANITIZE AND ORIVO_TSAN)
    message(FATAL_ERROR "ORIVO_SANITIZE and ORIVO_TSAN cannot be combined")
endif()

if(ORIVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ORIVO_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# The fuzz build instruments the libraries too, so that libFuzzer sees their coverage and the
# sanitizers check them; the fuzz targets themselves link the fuzzer (fuzz/CMakeLists.txt).
if(ORIVO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
