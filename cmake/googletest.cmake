# Where the tests' GoogleTest comes from.  The installed package is built for
# this machine's own compiler and standard library; a build for another target
# or another standard library compiles GoogleTest from source instead.
set(CIRCLE_GTEST_SOURCE_DIR "" CACHE PATH
  "GoogleTest sources to build the tests with, instead of the installed package")

if(CIRCLE_GTEST_SOURCE_DIR)
  if(NOT EXISTS "${CIRCLE_GTEST_SOURCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "CIRCLE_GTEST_SOURCE_DIR is ${CIRCLE_GTEST_SOURCE_DIR}, which holds no "
      "GoogleTest sources: install them (Debian: package googletest), or name their folder")
  endif()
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
  # The ways out, for the messages below; in a parent project, this
  # project's tests have a switch of their own.
  set(testing BUILD_TESTING)
  if(NOT PROJECT_IS_TOP_LEVEL)
    set(testing CIRCLE_BUILD_TESTING)
  endif()
  set(other_ways "set -DCIRCLE_GTEST_SOURCE_DIR=/usr/src/googletest to build GoogleTest from "
    "its sources with this build's compiler and flags (Debian: package googletest), or build "
    "the program alone, without its tests, with -D${testing}=OFF")
  find_package(GTest 1.12 CONFIG)
  if(NOT GTest_FOUND)
    # A build for another target, as with -m32 on a 64-bit system, looks
    # for packages of that target, and finds none or rejects those it finds.
    set(found "none was found for this build's target")
    if(GTest_CONSIDERED_CONFIGS)
      list(GET GTest_CONSIDERED_CONFIGS 0 config)
      list(GET GTest_CONSIDERED_VERSIONS 0 version)
      set(found "the one found, ${version} (${config}), is older or for another target")
    endif()
    message(FATAL_ERROR "The tests need GoogleTest 1.12 or later, and ${found}: install it "
      "(Debian: package libgtest-dev), or " ${other_ways})
  endif()
  # A GoogleTest built for another standard library (libc++ rather than
  # libstdc++, say) would fail only when the tests link, deep in the build;
  # one built without libstdc++'s debug mode, which changes the layout of
  # its types, links into a build with that mode on, and then crashes as
  # the build lists the tests.  The check is of the compile and the link
  # alone, so it is compiled without warnings, which GoogleTest's macros
  # give many of and -Werror would make errors; and its output is read for
  # the first error, so it is asked for in the C locale.
  set(links_check [[
#include <gtest/gtest.h>
#if defined(__GLIBCXX__) && defined(_GLIBCXX_DEBUG)
#error "_GLIBCXX_DEBUG turns on libstdc++'s debug mode, which the installed GoogleTest is built without"
#endif
TEST(Links, Runs) { EXPECT_EQ(1, 1); }
]])
  block()
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(NOT multi_config)
      set(CMAKE_TRY_COMPILE_CONFIGURATION "${CMAKE_BUILD_TYPE}")
    endif()
    set(locale_given OFF)
    if(DEFINED ENV{LC_ALL})
      set(locale_given ON)
      set(locale "$ENV{LC_ALL}")
    endif()
    set(ENV{LC_ALL} C)
    try_compile(links SOURCE_FROM_VAR links.cpp links_check
      COMPILE_DEFINITIONS -w LINK_LIBRARIES GTest::gtest_main CXX_STANDARD 20
      NO_CACHE OUTPUT_VARIABLE output)
    if(locale_given)
      set(ENV{LC_ALL} "${locale}")
    else()
      unset(ENV{LC_ALL})
    endif()
    if(NOT links)
      string(REGEX MATCH "[^\n]*(: (fatal )?error: |undefined reference|undefined symbol)[^\n]*"
        first_error "${output}")
      message(FATAL_ERROR "The installed GoogleTest (${GTest_DIR}) cannot be used in this "
        "build, whose flags may ask for another standard library (-stdlib=libc++, say) or for "
        "libstdc++'s debug mode (-D_GLIBCXX_DEBUG); the first error: ${first_error}\n"
        "For the tests, " ${other_ways})
    endif()
  endblock()
endif()
include(GoogleTest)
