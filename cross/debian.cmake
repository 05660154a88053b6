# Linux programs for another of Debian's architectures, built with Debian's
# cross compiler for it and run under qemu's user-mode emulator against its
# cross C and C++ libraries.  The cache variable CIRCLE_DEBIAN_ARCH names the
# target as Debian does (arm64, armhf, s390x, ...); dpkg-architecture gives
# its GNU triplet, from which the rest follows.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CIRCLE_DEBIAN_ARCH)
execute_process(COMMAND dpkg-architecture -a "${CIRCLE_DEBIAN_ARCH}" -qDEB_HOST_GNU_TYPE
  OUTPUT_VARIABLE triplet OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT triplet)
  message(FATAL_ERROR "CIRCLE_DEBIAN_ARCH is '${CIRCLE_DEBIAN_ARCH}', which dpkg-architecture "
    "(package dpkg-dev) does not know as a Debian architecture: ${error}")
endif()
string(REGEX MATCH "^[^-]+" cpu "${triplet}")

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR "${cpu}")
set(CMAKE_C_COMPILER "${triplet}-gcc")
set(CMAKE_CXX_COMPILER "${triplet}-g++")

set(CMAKE_FIND_ROOT_PATH "/usr/${triplet}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu names some CPUs otherwise than GNU does: any 32-bit x86 is i386, and
# POWER is ppc (powerpc, powerpc64 and powerpc64le become ppc, ppc64 and
# ppc64le).
string(REGEX REPLACE "^i[3-6]86$" i386 qemu "${cpu}")
string(REGEX REPLACE "^powerpc" ppc qemu "${qemu}")
# Once the architecture's own libraries are installed too (as a foreign
# architecture, for its packages), the loader finds them, in this machine's
# multiarch folders or through its /etc/ld.so.cache, before the cross
# libraries that the program was linked against, unless LD_LIBRARY_PATH
# names those.
set(CMAKE_CROSSCOMPILING_EMULATOR "qemu-${qemu}" -L "/usr/${triplet}"
  -E "LD_LIBRARY_PATH=/usr/${triplet}/lib")
