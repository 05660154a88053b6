# Where the tests' GoogleTest comes from.  The installed package is built for
# this machine's own compiler and standard library; a build for another target
# or another standard library compiles GoogleTest from source instead.
set(CIRCLE_GTEST_SOURCE_DIR "" CACHE PATH
  "GoogleTest sources to build the tests with, instead of the installed package")

if(CIRCLE_GTEST_SOURCE_DIR)
  # A scope of its own, so that GoogleTest's options and relaxed warnings stay
  # out of the project's.
  block()
    set(BUILD_GMOCK OFF CACHE BOOL "")
    set(INSTALL_GTEST OFF CACHE BOOL "")
    set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
    add_subdirectory("${CIRCLE_GTEST_SOURCE_DIR}" googletest EXCLUDE_FROM_ALL SYSTEM)
  endblock()
else()
  find_package(GTest 1.12 CONFIG REQUIRED)
endif()
include(GoogleTest)
