# Every build goes through the compiler cache when the machine has one (scripts/install-deps
# installs it), so that a build after the first on a machine, in any checkout folder, is quick.
# A launcher chosen by the caller (the CMAKE_<LANG>_COMPILER_LAUNCHER variables or environment)
# is kept.
#
# The launcher carries ccache's settings itself, so that every build gets them, whatever starts
# it (scripts/run, scripts/test, cmake by hand) and whatever its environment: paths under the
# checkout are hashed as relative ones and the build folder not at all, so that a clone in
# another folder finds what an earlier build compiled.
find_program(ORIVO_CCACHE ccache)
if(ORIVO_CCACHE)
    find_program(ORIVO_ENV env REQUIRED)
    set(ORIVO_CCACHE_SETTINGS CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true)
    set(ORIVO_CCACHE_LAUNCHER ${ORIVO_ENV} ${ORIVO_CCACHE_SETTINGS} ${ORIVO_CCACHE})
    foreach(language IN ITEMS C CXX)
        if(NOT CMAKE_${language}_COMPILER_LAUNCHER)
            set(CMAKE_${language}_COMPILER_LAUNCHER ${ORIVO_CCACHE_LAUNCHER})
        endif()
    endforeach()
endif()

# Targets that use a precompiled header compile without the cache (cmake/OrivoLibrary.cmake). On
# every compilation ccache hashes the header's image (tens of megabytes) and, on a miss, runs the
# preprocessor over every header the image spared the compiler: a miss costs a third more than the
# compilation itself, and the image, which records its build folder, is never found from another
# folder. ORIVO_PCH_BYPASSES_CACHE is set when the launcher is this module's.
if(ORIVO_CCACHE AND CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "${ORIVO_CCACHE_LAUNCHER}")
    set(ORIVO_PCH_BYPASSES_CACHE TRUE)
endif()
