# Read by cpack before each generator runs.

# cpack stamps the files in its archives with SOURCE_DATE_EPOCH only when
# its own environment holds it; this is the date the build was configured
# with, so the packages agree with the manual page and the changelog.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_CIRCLE_SOURCE_DATE_EPOCH}")
# A ZIP records local times; one zone for every builder.
set(ENV{TZ} UTC)

# Each package takes the program and the documents of its kind.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_INSTALL_CMAKE_PROJECTS ${CPACK_CIRCLE_DEBIAN_PROJECTS})
  # Without it, CPack quietly builds a package that depends on nothing.
  find_program(CIRCLE_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT CIRCLE_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps (package dpkg-dev) is needed to find the Debian package's dependencies")
  endif()
  if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    message(FATAL_ERROR "the build was configured without dpkg-architecture (package dpkg-dev), "
      "which names the Debian package's architecture: configure it again")
  endif()
  # As under dpkg-buildpackage -a ARCH: dpkg-shlibdeps reads the program with
  # tools for its architecture, and finds the libraries that it needs, and
  # the packages that hold them, among those installed for it.
  set(ENV{DEB_HOST_ARCH} "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
  # Those of another architecture are there only once dpkg has been told of
  # it; libstdc++6 brings the C library and libgcc-s1, the other two.
  set(library "libstdc++6:${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
  execute_process(COMMAND dpkg-query --show --showformat=\${db:Status-Status} "${library}"
    OUTPUT_VARIABLE status ERROR_QUIET)
  if(NOT status STREQUAL "installed")
    message(FATAL_ERROR "${library} is not installed, and dpkg-shlibdeps needs it to find the "
      "Debian package's dependencies: sudo dpkg --add-architecture ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE} "
      "&& sudo apt-get update && sudo apt-get install ${library}")
  endif()
else()
  set(CPACK_INSTALL_CMAKE_PROJECTS ${CPACK_CIRCLE_ARCHIVE_PROJECTS})
endif()
# The post-build script writes the ZIP again with Info-ZIP's zip.
if(CPACK_GENERATOR STREQUAL "ZIP")
  find_program(CIRCLE_ZIP zip)
  if(NOT CIRCLE_ZIP)
    message(FATAL_ERROR "zip (package zip) is needed to write the ZIP with the same bytes for every builder")
  endif()
endif()
