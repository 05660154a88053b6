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
