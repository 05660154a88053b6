# Where the tests' GoogleTest comes from.  The installed package is built for
# this machine's own compiler and standard library; a build for another target
# or another standard library compiles GoogleTest from source instead.
set(CIRCLE_GTEST_SOURCE_DIR "" CACHE PATH
  "GoogleTest sources to build the tests with, instead of the installed package")

if(CIRCLE_GTEST_SOURCE_DIR)
  # GoogleMock is not used, and GoogleTest is not installed with the program:
  # cache entries, which hold for the whole build.
  set(BUILD_GMOCK OFF CACHE BOOL "")
  set(INSTALL_GTEST OFF CACHE BOOL "")
  # GoogleTest's own warnings are not the project's to make errors; the block
  # keeps that setting to it.
  block()
    set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
    add_subdirectory("${CIRCLE_GTEST_SOURCE_DIR}" googletest EXCLUDE_FROM_ALL SYSTEM)
    if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
      # WASI has no dup, dup2 or mkstemp, with which GoogleTest captures a
      # stream; no exceptions (see cross/wasi.cmake), so -fno-exceptions follows
      # the -fexceptions of GoogleTest's own flags; and signals only as
      # wasi-libc's emulation, which GoogleTest's headers need on Debian 13.
      target_compile_definitions(gtest PUBLIC GTEST_HAS_STREAM_REDIRECTION=0 _WASI_EMULATED_SIGNAL)
      set_property(TARGET gtest gtest_main APPEND_STRING PROPERTY COMPILE_FLAGS " -fno-exceptions")
      target_link_libraries(gtest PUBLIC wasi-emulated-signal)
      # wasi-libc refers to main only weakly, so the linker would leave out
      # gtest_main's unless it is named.
      target_link_options(gtest_main INTERFACE -Wl,--undefined=__main_argc_argv)
    endif()
  endblock()
else()
  find_package(GTest 1.12 CONFIG REQUIRED)
endif()
include(GoogleTest)
