# The commands that add a test running a program of this build; circle/,
# demo/ and packaging/checks/ call them.

# Runs the CASE of demo/circle_demo_test.sh on PROGRAM, a build of
# circle_demo for this build's platform, as the test NAME, through
# LAUNCHER... if given.
function(circle_add_demo_test name case program)
  set(emulator "")
  if(DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
    set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  add_test(NAME ${name}
    COMMAND ${ARGN} sh "${PROJECT_SOURCE_DIR}/demo/circle_demo_test.sh" ${case}
      "${PROJECT_SOURCE_DIR}/demo/expected_output.txt"
      "$<IF:$<PLATFORM_ID:Windows>,crlf,lf>"
      ${emulator} "${program}")
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# Runs TARGET under valgrind as the test NAME, through cmake/valgrind-test.sh:
# any error or leak fails it, and it is skipped where valgrind cannot check
# the program, as the script's header lists.  Whether the target is linked
# with -static (among its LINK_OPTIONS) is known here, so it is passed on.
# Valgrind runs only this machine's own programs, so a cross build has no
# such test.
function(circle_add_valgrind_test name target)
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  set(static "$<IN_LIST:-static,$<TARGET_PROPERTY:${target},LINK_OPTIONS>>")
  add_test(NAME ${name}
    COMMAND sh "${PROJECT_SOURCE_DIR}/cmake/valgrind-test.sh"
      "$<IF:${static},static,dynamic>" "$<TARGET_FILE:${target}>")
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
