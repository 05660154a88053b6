# The date that dates what the build writes (the manual page, the changelog,
# every file that the packages install), so that the same source gives the
# same bytes: SOURCE_DATE_EPOCH when the user sets it, else the last commit's
# time, else, in a tree without git history or without git, the time of this
# project's CMakeLists.txt: the commit's in a `git archive` export, which
# stamps it so, but the checkout's in a clone on a machine without git.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(CIRCLE_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(Git_FOUND)
    # git refuses a repository that another user owns unless told it is
    # safe; this one is only read.
    execute_process(
      COMMAND "${GIT_EXECUTABLE}" -c "safe.directory=${PROJECT_SOURCE_DIR}" log -1 --format=%ct
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      OUTPUT_VARIABLE CIRCLE_SOURCE_DATE_EPOCH
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT CIRCLE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    file(TIMESTAMP "${PROJECT_SOURCE_DIR}/CMakeLists.txt" CIRCLE_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
endif()

# string(TIMESTAMP) reads it from the environment of this configure run.
set(ENV{SOURCE_DATE_EPOCH} "${CIRCLE_SOURCE_DATE_EPOCH}")
string(TIMESTAMP CIRCLE_SOURCE_DATE "%Y-%m-%d" UTC)
