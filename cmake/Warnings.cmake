# Every target of the project builds with the same warnings. They stop the build only where asked
# (the presets of the project's own checks, with the compiler they name): another compiler, or a
# newer one, finds warnings of its own, some of them false, and they must not keep anyone from
# building the program.
option(ORIVO_WARNINGS_AS_ERRORS "Stop the build on a warning" OFF)

add_library(orivo_warnings INTERFACE)
target_compile_options(orivo_warnings INTERFACE
    -Wall -Wextra -Wpedantic
    -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
    -Wno-unused-parameter
    $<$<BOOL:${ORIVO_WARNINGS_AS_ERRORS}>:-Werror>
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>)
