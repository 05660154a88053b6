# Run by CPack on each package it has made, to write the parts that CPack
# takes from the builder again: the archives' owners, entry order and the
# ZIP's times, and the owners, times and modes of the Debian package's own
# members.  The archives' entries are then in name order and dated
# SOURCE_DATE_EPOCH, the tarball's owned by root and the ZIP's with no
# owner, and the Debian package's three members are owned by 0 and dated 0,
# so that any user, umask or file system gives the same bytes.
set(ENV{LC_ALL} C)
set(date "${CPACK_CIRCLE_SOURCE_DATE_EPOCH}")
cmake_path(GET CPACK_TEMPORARY_DIRECTORY PARENT_PATH top)
cmake_path(GET CPACK_TEMPORARY_DIRECTORY FILENAME folder)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(CPACK_GENERATOR STREQUAL "DEB")
    # ar's deterministic mode: owner 0, time 0 and mode 644 for each member,
    # which stay in their order.
    set(work "${top}/ar-members")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}")
    execute_process(COMMAND "${CPACK_CIRCLE_AR}" t "${package}"
      OUTPUT_VARIABLE members OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" members "${members}")
    execute_process(COMMAND "${CPACK_CIRCLE_AR}" x "${package}"
      WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${package}")
    execute_process(COMMAND "${CPACK_CIRCLE_AR}" rcD "${package}" ${members}
      WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${work}")
  elseif(CPACK_GENERATOR STREQUAL "TGZ")
    execute_process(
      COMMAND tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
        "--mtime=@${date}" -cf - "${folder}"
      COMMAND gzip -9n
      WORKING_DIRECTORY "${top}" OUTPUT_FILE "${package}" COMMAND_ERROR_IS_FATAL ANY)
  elseif(CPACK_GENERATOR STREQUAL "ZIP")
    # zip takes each entry's time from its file, as local time (the project
    # config sets the zone), and -X leaves out owners and extra times.
    file(REMOVE "${package}")
    execute_process(COMMAND find "${folder}" -exec touch -h -d "@${date}" {} +
      WORKING_DIRECTORY "${top}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
      COMMAND find "${folder}"
      COMMAND sort
      COMMAND zip -X -q -@ "${package}"
      WORKING_DIRECTORY "${top}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
