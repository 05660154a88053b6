# The date that dates what the build writes (the manual page, the changelog,
# every file that the packages install), so that the same source gives the
# same bytes: SOURCE_DATE_EPOCH when the user sets it, which must then be a
# whole number of seconds, at most 2147483647; else the last commit's time
# in this project's own history; else, in a tree without it or without git,
# the time of this project's CMakeLists.txt: the commit's in a `git archive`
# export, which stamps it so, but the checkout's in a clone on a machine
# without git.  A tree inside another repository, as a copy in a folder of
# a packaging repository, takes no date from that repository's commits.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(CIRCLE_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT CIRCLE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${CIRCLE_SOURCE_DATE_EPOCH}', not a whole number "
      "of seconds since 1970-01-01 00:00 UTC: set it to one, or unset it to date the build "
      "by the source")
  endif()
else()
  find_package(Git QUIET)
  if(Git_FOUND)
    block(PROPAGATE CIRCLE_SOURCE_DATE_EPOCH)
      # git refuses a repository that another user owns unless told it is
      # safe; this one is only read.  The project's folder is the top of its
      # own repository where git gives it an empty prefix.
      set(git "${GIT_EXECUTABLE}" -c "safe.directory=${PROJECT_SOURCE_DIR}")
      execute_process(COMMAND ${git} rev-parse --show-prefix
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        RESULT_VARIABLE status OUTPUT_VARIABLE prefix
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(status EQUAL 0 AND prefix STREQUAL "")
        execute_process(COMMAND ${git} log -1 --format=%ct
          WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
          OUTPUT_VARIABLE CIRCLE_SOURCE_DATE_EPOCH
          OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      endif()
    endblock()
  endif()
  if(NOT CIRCLE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    file(TIMESTAMP "${PROJECT_SOURCE_DIR}/CMakeLists.txt" CIRCLE_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
endif()

# Where CMake's time_t has 32 bits, as on Debian's i386, a later second
# makes CMake exit at once, saying only that it cannot parse the number; on
# other machines, a far larger one gives no date.  The last second that
# every CMake dates, 2038-01-19 03:14:07 UTC, bounds it on every machine,
# so that a build that configures on one configures on all.
if(CIRCLE_SOURCE_DATE_EPOCH GREATER 2147483647)
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${CIRCLE_SOURCE_DATE_EPOCH}', later than "
    "2147483647 (2038-01-19 03:14:07 UTC), the last second that CMake dates on every machine: "
    "set it to an earlier one, or unset it to date the build by the source")
endif()

# The source date in VAR, as string(TIMESTAMP) writes it in FORMAT in UTC.
# string(TIMESTAMP) reads the date from SOURCE_DATE_EPOCH in the
# environment, which is set for it alone and then unset again where the
# user had not set it, so that nothing else in the configure, a parent
# project's own steps among it, takes this project's date.
function(circle_source_date var format)
  set(unset_after OFF)
  if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CIRCLE_SOURCE_DATE_EPOCH}")
    set(unset_after ON)
  endif()
  string(TIMESTAMP date "${format}" UTC)
  if(unset_after)
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  set(${var} "${date}" PARENT_SCOPE)
endfunction()
circle_source_date(CIRCLE_SOURCE_DATE "%Y-%m-%d")

# Where the date comes from, in small projects of its test's own.
if(CIRCLE_BUILD_TESTING)
  foreach(case IN ITEMS Environment Malformed OwnHistory InsideAnotherRepository)
    add_test(NAME source-date.${case}
      COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/source_date_test.sh" ${case} "${CMAKE_COMMAND}"
        "${CMAKE_CURRENT_LIST_FILE}" "${CMAKE_GENERATOR}")
    set_tests_properties(source-date.${case} PROPERTIES SKIP_RETURN_CODE 77)
  endforeach()
endif()
