# Programs link with lld when the compiler can use it (scripts/install-deps installs it): the
# sanitized test programs are over a hundred megabytes, and lld links them in a fraction of the
# time and memory of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ORIVO_HAS_LLD)
if(ORIVO_HAS_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# orivo_link_c_libraries_statically(target module...): the target carries the C libraries of the
# given pkg-config modules (and what they need) inside it, so that each start maps and relocates
# only the C and C++ runtimes. Their archives resolve the symbols before the shared libraries
# that the platform names, which --as-needed then leaves out. Without every archive the target
# keeps the shared libraries.
function(orivo_link_c_libraries_statically target)
    pkg_check_modules(ORIVO_STATIC_${target} QUIET ${ARGN})
    if(NOT ORIVO_STATIC_${target}_FOUND)
        message(STATUS "${target}: a pkg-config module is missing; linking the shared libraries")
        return()
    endif()
    set(archives)
    set(system)
    foreach(name IN LISTS ORIVO_STATIC_${target}_STATIC_LIBRARIES)
        if(name IN_LIST archives OR name IN_LIST system)
            continue()
        endif()
        if(name MATCHES "^(m|dl|pthread|rt|c)$")
            list(APPEND system ${name})
            continue()
        endif()
        find_library(ORIVO_ARCHIVE_${name} NAMES lib${name}.a)
        if(NOT ORIVO_ARCHIVE_${name})
            message(STATUS "${target}: no lib${name}.a; linking the shared libraries")
            return()
        endif()
        list(APPEND archives ${name})
    endforeach()
    set(paths)
    foreach(name IN LISTS archives)
        list(APPEND paths ${ORIVO_ARCHIVE_${name}})
    endforeach()
    list(TRANSFORM system PREPEND "-l")
    target_link_options(${target} PRIVATE "LINKER:--as-needed")
    # One archive may need another listed before it (libpng needs zlib): the linker goes over
    # them as a group until nothing more is found.
    list(JOIN paths "," group)
    target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${group}>" ${system})
endfunction()

# orivo_link_cxx_runtime_statically(target): the target carries the C++ runtime (libstdc++ and
# libgcc) inside it, so that a start maps and relocates neither; the GCC Runtime Library Exception
# allows this for a program. The sanitized builds keep the shared runtime, which their own
# runtimes interpose.
function(orivo_link_cxx_runtime_statically target)
    if(ORIVO_SANITIZE OR ORIVO_TSAN OR ORIVO_FUZZ)
        return()
    endif()
    check_linker_flag(CXX "-static-libstdc++;-static-libgcc" ORIVO_HAS_STATIC_CXX_RUNTIME)
    if(ORIVO_HAS_STATIC_CXX_RUNTIME)
        target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
    endif()
endfunction()

# orivo_pack_relocations(target): a position-independent program's relocations of its own
# addresses (every vtable and table of pointers) packed into a compact list (DT_RELR) that the
# loader applies in one pass. The C library loads such a list only from a program that names the
# version GLIBC_ABI_DT_RELR, which GNU ld adds with the list (lld before 15 does not): the target
# is linked by GNU ld with -z pack-relative-relocs where that linker takes the option.
function(orivo_pack_relocations target)
    check_linker_flag(CXX "-fuse-ld=bfd;LINKER:-z,pack-relative-relocs;LINKER:--fatal-warnings"
                      ORIVO_HAS_PACKED_RELOCATIONS)
    if(ORIVO_HAS_PACKED_RELOCATIONS)
        target_link_options(${target} PRIVATE -fuse-ld=bfd "LINKER:-z,pack-relative-relocs")
    endif()
endfunction()
