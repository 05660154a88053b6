# Run by CPack on the staged files of each package: Debian wants the manual
# page and the changelog gzip-compressed, with -n so that the package is
# reproducible.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(file IN LISTS CPACK_CIRCLE_DEBIAN_GZIP_FILES)
    execute_process(
      COMMAND gzip -9n "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${file}"
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
