# Every build goes through the compiler cache when the machine has one (scripts/install-deps
# installs it), so that a build after the first on a machine, in any checkout folder, is quick.
# A launcher chosen by the caller (the CMAKE_<LANG>_COMPILER_LAUNCHER variables or environment)
# is kept.
find_program(ORIVO_CCACHE ccache)
if(ORIVO_CCACHE)
    foreach(language IN ITEMS C CXX)
        if(NOT CMAKE_${language}_COMPILER_LAUNCHER)
            set(CMAKE_${language}_COMPILER_LAUNCHER ${ORIVO_CCACHE})
        endif()
    endforeach()
endif()

# The launcher of targets that use a precompiled header: ccache caches their compilations only
# with this sloppiness (cmake/OrivoLibrary.cmake, orivo_precompile_test_framework).
if(ORIVO_CCACHE AND CMAKE_CXX_COMPILER_LAUNCHER STREQUAL ORIVO_CCACHE)
    find_program(ORIVO_ENV env REQUIRED)
    set(ORIVO_PCH_COMPILER_LAUNCHER ${ORIVO_ENV} CCACHE_SLOPPINESS=pch_defines,time_macros ${ORIVO_CCACHE})
endif()
