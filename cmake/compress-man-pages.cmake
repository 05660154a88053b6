# Run by CPack on the staged files of each package: Debian wants manual pages
# gzip-compressed, with -n so that the package is reproducible.
if(CPACK_GENERATOR STREQUAL "DEB")
  execute_process(
    COMMAND gzip -9n "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_CIRCLE_MAN_PAGE}"
    COMMAND_ERROR_IS_FATAL ANY)
endif()
