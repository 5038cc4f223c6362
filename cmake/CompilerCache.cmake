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
