# Run by CPack on each package it has made, before it copies the package out
# of its staging folder: to remove the copy of an earlier run, and to write
# the parts that CPack takes from the builder again: the archives' owners,
# entry order and the ZIP's times, and the Debian package's owners, member
# times and Installed-Size.  The archives' entries are then in name order
# and dated SOURCE_DATE_EPOCH, the tarball's and the Debian package's owned
# by root and the ZIP's with no owner, so that any user, umask or file
# system gives the same bytes.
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
    # dpkg-deb takes the package apart into a tree, its control files in
    # DEBIAN, and builds it again from that tree: every entry owned by root,
    # no entry dated later than SOURCE_DATE_EPOCH (cpack's environment holds
    # it), which also dates the package's members.
    set(tree "${staging}/deb-tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)

    # CPack's Installed-Size adds up the sizes that the file system gives the
    # folders (4096 bytes each on ext4, far less on tmpfs), and neither CPack
    # 3.25 nor 3.31 has a variable that sets the field.  This counts the
    # files that the package installs as dpkg-gencontrol counts a package's
    # tree: ceil(size / 1024) KiB for each regular file or symbolic link, once
    # for a file with several hard links, and 1 KiB for anything else, each
    # folder and the top one included.
    execute_process(COMMAND find . -path ./DEBIAN -prune -o -printf "%y %s %D:%i\\n"
      COMMAND awk [[$1 != "f" && $1 != "l" { kib++; next }
        !seen[$3]++ { kib += int(($2 + 1023) / 1024) }
        END { print kib }]]
      WORKING_DIRECTORY "${tree}" OUTPUT_VARIABLE kib OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    file(READ "${tree}/DEBIAN/control" control)
    if(NOT control MATCHES "(^|\n)Installed-Size: [0-9]+\n")
      message(FATAL_ERROR "${package}: its control file has no Installed-Size field")
    endif()
    string(REGEX REPLACE "(^|\n)Installed-Size: [0-9]+\n" "\\1Installed-Size: ${kib}\n"
      control "${control}")
    file(WRITE "${tree}/DEBIAN/control" "${control}")

    file(REMOVE "${package}")
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${tree}" "${package}"
      OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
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
