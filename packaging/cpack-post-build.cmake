# Run by CPack on each package it has made, before it copies the package out
# of its staging folder: to remove the copy of an earlier run, and to write
# the parts that CPack takes from the builder again: the archives' owners,
# entry order and the ZIP's times, and the owners, times and modes of the
# Debian package's own members, and the Debian package's Installed-Size.
# The archives' entries are then in name order and dated SOURCE_DATE_EPOCH,
# the tarball's owned by root and the ZIP's with no owner, and the Debian
# package's three members are owned by 0 and dated 0, so that any user,
# umask or file system gives the same bytes.
set(ENV{LC_ALL} C)
set(date "${CPACK_CIRCLE_SOURCE_DATE_EPOCH}")
# CPack stages a package's files in CPACK_TEMPORARY_DIRECTORY: the folder
# staging/archive_folder, named as the archives' top folder.
cmake_path(GET CPACK_TEMPORARY_DIRECTORY PARENT_PATH staging)
cmake_path(GET CPACK_TEMPORARY_DIRECTORY FILENAME archive_folder)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  # CPack then copies the package into CPACK_OUTPUT_FILE_PREFIX, but only
  # over a copy whose bytes differ.  The same sources give the same bytes, so
  # a package made again after a relink would keep the old copy and its old
  # time, and its checks would take it for one made before the link; without
  # a copy there, CPack writes one, dated now.
  cmake_path(GET package FILENAME name)
  file(REMOVE "${CPACK_OUTPUT_FILE_PREFIX}/${name}")
  if(CPACK_GENERATOR STREQUAL "DEB")
    # ar's deterministic mode: owner 0, time 0 and mode 644 for each member,
    # which stay in their order.
    set(work "${staging}/ar-members")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}")
    execute_process(COMMAND "${CPACK_CIRCLE_AR}" t "${package}"
      OUTPUT_VARIABLE members OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" members "${members}")
    execute_process(COMMAND "${CPACK_CIRCLE_AR}" x "${package}"
      WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)

    # CPack's Installed-Size adds up the sizes that the file system gives the
    # folders (4096 bytes each on ext4, far less on tmpfs), and neither CPack
    # 3.25 nor 3.31 has a variable that sets the field.  This counts the
    # files that the package installs as dpkg-gencontrol counts a package's
    # tree: ceil(size / 1024) KiB for each regular file or symbolic link, once
    # for a file with several hard links, and 1 KiB for anything else, each
    # folder and the top one included.
    set(data_tar "${members}")
    list(FILTER data_tar INCLUDE REGEX "^data\\.tar")
    file(MAKE_DIRECTORY "${work}/data" "${work}/control")
    execute_process(COMMAND tar -xf "../${data_tar}" WORKING_DIRECTORY "${work}/data"
      COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND find . -printf "%y %s %D:%i\\n"
      COMMAND awk [[$1 != "f" && $1 != "l" { kib++; next }
        !seen[$3]++ { kib += int(($2 + 1023) / 1024) }
        END { print kib }]]
      WORKING_DIRECTORY "${work}/data" OUTPUT_VARIABLE kib OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    # The count goes in the control file, and control.tar.gz is written again
    # with its entries in their order, owned by root and dated
    # SOURCE_DATE_EPOCH, as CPack wrote it.
    execute_process(COMMAND tar -xpvf ../control.tar.gz WORKING_DIRECTORY "${work}/control"
      OUTPUT_VARIABLE entries OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" entries "${entries}")
    file(READ "${work}/control/control" control)
    if(NOT control MATCHES "(^|\n)Installed-Size: [0-9]+\n")
      message(FATAL_ERROR "${package}: its control file has no Installed-Size field")
    endif()
    string(REGEX REPLACE "(^|\n)Installed-Size: [0-9]+\n" "\\1Installed-Size: ${kib}\n"
      control "${control}")
    file(WRITE "${work}/control/control" "${control}")
    execute_process(
      COMMAND tar --format=gnu --owner=root:0 --group=root:0 "--mtime=@${date}" --no-recursion
        -cf - ${entries}
      COMMAND gzip -9n
      WORKING_DIRECTORY "${work}/control" OUTPUT_FILE "${work}/control.tar.gz" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${work}/data" "${work}/control")
    file(REMOVE "${package}")
    execute_process(COMMAND "${CPACK_CIRCLE_AR}" rcD "${package}" ${members}
      WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${work}")
  elseif(CPACK_GENERATOR STREQUAL "TGZ")
    execute_process(
      COMMAND tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
        "--mtime=@${date}" -cf - "${archive_folder}"
      COMMAND gzip -9n
      WORKING_DIRECTORY "${staging}" OUTPUT_FILE "${package}" COMMAND_ERROR_IS_FATAL ANY)
  elseif(CPACK_GENERATOR STREQUAL "ZIP")
    # zip takes each entry's time from its file, as local time (the project
    # config sets the zone), and -X leaves out owners and extra times.
    file(REMOVE "${package}")
    execute_process(COMMAND find "${archive_folder}" -exec touch -h -d "@${date}" {} +
      WORKING_DIRECTORY "${staging}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
      COMMAND find "${archive_folder}"
      COMMAND sort
      COMMAND zip -X -q -@ "${package}"
      WORKING_DIRECTORY "${staging}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
