# Run by CPack on the staged files of each package, before it archives them.

# Installed folders take their modes from the builder's umask.  Every package
# gets the same ones, so that anyone can read what it installs and a strict
# umask changes no byte.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# What Debian's own tools do to a package: the manual page and the changelog
# gzip-compressed (-n, so that no name or time goes in), and no compiler
# version in the program.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
  foreach(file IN LISTS CPACK_CIRCLE_DEBIAN_GZIP_FILES)
    execute_process(COMMAND gzip -9n "${root}/${file}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  execute_process(
    COMMAND "${CPACK_OBJCOPY_EXECUTABLE}" --remove-section=.comment "${root}/${CPACK_CIRCLE_DEBIAN_PROGRAM}"
    COMMAND_ERROR_IS_FATAL ANY)
endif()
