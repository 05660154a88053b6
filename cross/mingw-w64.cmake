# Windows programs, built with MinGW-w64 and run under wine.  The cache
# variable CIRCLE_MINGW_CPU names the processor as MinGW-w64's triplet
# does: x86_64 for x64, i686 for 32-bit x86.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CIRCLE_MINGW_CPU)
if(NOT CIRCLE_MINGW_CPU MATCHES "^(x86_64|i686)$")
  message(FATAL_ERROR "CIRCLE_MINGW_CPU is '${CIRCLE_MINGW_CPU}'; MinGW-w64 builds for x86_64 or i686")
endif()
set(triplet "${CIRCLE_MINGW_CPU}-w64-mingw32")

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR "${CIRCLE_MINGW_CPU}")
set(CMAKE_C_COMPILER "${triplet}-gcc-posix")
set(CMAKE_CXX_COMPILER "${triplet}-g++-posix")

set(CMAKE_FIND_ROOT_PATH "/usr/${triplet}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++, GCC and thread runtimes are linked in, so a program needs only
# Windows' own DLLs and runs from wherever it is unpacked.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# wine keeps its prefix in the build folder.
set(CMAKE_CROSSCOMPILING_EMULATOR sh "${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh" "${CMAKE_BINARY_DIR}/wine")
