# The packages: a Debian package and a tarball on Linux, a ZIP on Windows.
# Each holds the program (install component "program"); the tarball and the
# ZIP add the README and the licence ("docs"), while the Debian package adds
# the licence as Debian's copyright file and a changelog ("debian").

# A cache variable, so that a packager who names another maintainer once,
# when configuring, keeps that name in every later build of the folder.
set(CIRCLE_PACKAGE_CONTACT "circle maintainers <maintainers@users.noreply.c-seed-1eb48978.example>"
  CACHE STRING "Maintainer named in the packages, as 'Name <address>'")

set(doc_dir "${CMAKE_INSTALL_DATAROOTDIR}/doc/circle-demo")
if(WIN32)
  install(FILES README.md LICENSE DESTINATION . COMPONENT docs)
else()
  install(FILES README.md LICENSE DESTINATION "${doc_dir}" COMPONENT docs)
endif()

# Debian's machine-readable copyright format, holding the licence's own text
# with each line indented and each blank line written as " .".
file(READ LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)\n\n(.*)" licence_body "${licence}")
set(copyright "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" licence_text)
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text " ${licence_text}")
file(CONFIGURE OUTPUT debian/copyright CONTENT [[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: @PROJECT_NAME@

Files: *
Copyright: @copyright@
License: MIT
@licence_text@
]] @ONLY)

string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(CONFIGURE OUTPUT debian/changelog CONTENT [[
circle-demo (@PROJECT_VERSION@) unstable; urgency=medium

  * Release @PROJECT_VERSION@.

 -- @CIRCLE_PACKAGE_CONTACT@  @changelog_date@
]] @ONLY)

install(FILES "${PROJECT_BINARY_DIR}/debian/copyright" "${PROJECT_BINARY_DIR}/debian/changelog"
  DESTINATION "${doc_dir}" COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME circle-demo)
set(CPACK_PACKAGE_CONTACT "${CIRCLE_PACKAGE_CONTACT}")
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB TGZ)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_MONOLITHIC_INSTALL ON)
set(CPACK_CIRCLE_DEB_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};program;/"
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_CIRCLE_ARCHIVE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};program;/"
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};docs;/")
set(CPACK_CIRCLE_SOURCE_DATE_EPOCH "${CIRCLE_SOURCE_DATE_EPOCH}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/cpack-project-config.cmake")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION [[
circle_demo makes one circle at (2, 4), prints its coordinates and the
radius that all circles share, sets that radius from 1 to 12 and prints it
again. It reads no input and always prints the same four lines.]])
set(CPACK_CIRCLE_DEBIAN_GZIP_FILES
  "${CMAKE_INSTALL_MANDIR}/man1/circle_demo.1"
  "${doc_dir}/changelog")
set(CPACK_CIRCLE_DEBIAN_PROGRAM "${CMAKE_INSTALL_BINDIR}/circle_demo")
set(CPACK_CIRCLE_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_CIRCLE_AR "${CMAKE_AR}")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/cpack-pre-build.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/cpack-post-build.cmake")
include(CPack)
