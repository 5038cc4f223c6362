# Programs link with lld when the compiler can use it (scripts/install-deps installs it): the
# sanitized test programs are over a hundred megabytes, and lld links them in a fraction of the
# time and memory of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ORIVO_HAS_LLD)
if(ORIVO_HAS_LLD)
    add_link_options(-fuse-ld=lld)
endif()
