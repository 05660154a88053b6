# Where the build's flags for a configuration would round a circumference
# twice (round_once.hpp says when), this adds the first flags that stop it
# to the type, PUBLIC, and says so, or else stops the configure.  The check
# compiles only, so it is not cached: changed flags are checked again.
function(circle_round_once config)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  # try_compile adds the flags of this configuration, CMAKE_CXX_FLAGS_<CONFIG>.
  set(CMAKE_TRY_COMPILE_CONFIGURATION "${config}")
  set(flags_named CMAKE_CXX_FLAGS)
  if(config)
    string(TOUPPER "${config}" config_upper)
    string(APPEND flags_named " and CMAKE_CXX_FLAGS_${config_upper}")
  endif()
  # The check is the one that circle.cpp makes, by including round_once.hpp;
  # it is of the evaluation method alone, so it is compiled without
  # warnings, which the build's flags may make errors.
  set(rounds_once_check "#include \"circle/round_once.hpp\"\n")
  set(include_root "-DINCLUDE_DIRECTORIES=${PROJECT_SOURCE_DIR}")
  # SSE2 on x86; on 68k the 68040's fdmul, which still rounds a subnormal
  # product twice (circle_test.cpp).
  foreach(flags IN ITEMS "" "-msse2 -mfpmath=sse" "-m68040")
    separate_arguments(added UNIX_COMMAND "${flags}")
    try_compile(rounds_once SOURCE_FROM_VAR rounds_once.cpp rounds_once_check
      CMAKE_FLAGS "${include_root}" COMPILE_DEFINITIONS -w ${added} NO_CACHE)
    if(rounds_once)
      break()
    endif()
    if(NOT flags)
      try_compile(compiles SOURCE_FROM_CONTENT compiles.cpp "#include <cfloat>\n"
        COMPILE_DEFINITIONS -w NO_CACHE OUTPUT_VARIABLE output)
      if(NOT compiles)
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} cannot compile a file that includes "
          "<cfloat>, so whether it rounds double arithmetic once is unknown:\n${output}")
      endif()
    endif()
  endforeach()
  if(NOT rounds_once)
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} with ${flags_named} evaluates double "
      "arithmetic in extended precision, which would round a circumference twice "
      "(circle/round_once.hpp), and takes none of the flags that stop it; give flags that do, "
      "such as -msse2 -mfpmath=sse on x86")
  endif()
  if(added)
    list(JOIN added " " flags)
    message(STATUS "circle: the compiler with ${flags_named} evaluates double arithmetic "
      "in extended precision; adding ${flags} after them, so that a circumference rounds once")
    if(config)
      target_compile_options(circle PUBLIC "$<$<CONFIG:${config}>:${added}>")
    else()
      target_compile_options(circle PUBLIC ${added})
    endif()
  endif()
endfunction()
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(multi_config)
  foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES)
    circle_round_once("${config}")
  endforeach()
else()
  circle_round_once("${CMAKE_BUILD_TYPE}")
endif()

