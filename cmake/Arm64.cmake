# The toolchain of the arm64 preset: Debian's cross compiler, the libraries that scripts/make-sysroot unpacks, and
# qemu to run what is built, the asset tool included.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Otherwise g++ notes, at each small struct of floats, that versions before 10 passed it differently.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

cmake_path(SET CMAKE_SYSROOT NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../build/sysroot-arm64)
if(NOT EXISTS ${CMAKE_SYSROOT}/.packages)
    message(FATAL_ERROR "There are no arm64 libraries yet: run scripts/make-sysroot")
endif()
# Mesa's software driver compiles shaders to code that reaches only 4 GB to its constants, and crashes where qemu maps
# them further off. A small address space keeps them near.
# In it glibc would give each thread that allocates an arena of its own, 64 MB of address space apiece, and the driver
# starts a thread for each core. With many cores that fills the space, and every allocation of a later thread, such as
# the mail's, then has qemu search all of it page by page for an arena that does not fit. A few shared arenas leave it
# room on any machine.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${CMAKE_SYSROOT} -R 3G -E GLIBC_TUNABLES=glibc.malloc.arena_max=4)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${CMAKE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig)
