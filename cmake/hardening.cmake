# Run-time protections for the program, as distributions build their own:
# each flag is tested first and used only where the compiler and linker take
# it without a warning, so MinGW-w64, WebAssembly, each cross compiler and
# older compilers build with whichever of them they have.  The program's
# targets link circle_hardening PRIVATE.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

add_library(circle_hardening INTERFACE)

# The check settings stay in here.
block()
set(CMAKE_REQUIRED_QUIET ON)
# A flag that the compiler only warns about (clang's "argument unused") is
# one it does not apply, so each check adds -Werror.  Whether a flag is
# taken is not for the build's own choice of warnings to answer, so the
# checks leave out its -W options (but -Wl, -Wa and -Wp, which pass options
# on to other tools).
separate_arguments(CMAKE_CXX_FLAGS UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
list(FILTER CMAKE_CXX_FLAGS EXCLUDE REGEX "^-W[^,]*$")
list(JOIN CMAKE_CXX_FLAGS " " CMAKE_CXX_FLAGS)

# A program with a local array, which gets a stack canary, and which calls a
# function that _FORTIFY_SOURCE checks.
set(uses_a_buffer [[
#include <cstring>
int main(int argc, char** argv) {
  char text[8];
  std::memcpy(text, *argv, static_cast<std::size_t>(argc));
  return text[0];
}
]])

# Stack canaries, linked as well as compiled: MinGW takes its run-time checks
# from a library, and a C library may have none (Debian 12's wasi-libc).
set(CMAKE_REQUIRED_FLAGS "-Werror -fstack-protector-strong")
set(CMAKE_REQUIRED_LINK_OPTIONS -fstack-protector-strong)
check_cxx_source_compiles("${uses_a_buffer}" CIRCLE_CXX_HAS_STACK_PROTECTOR)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(CIRCLE_CXX_HAS_STACK_PROTECTOR)
  target_compile_options(circle_hardening INTERFACE -fstack-protector-strong)
  target_link_options(circle_hardening INTERFACE -fstack-protector-strong)
endif()

# Stack-clash probes, and the target's control-flow marking:
# -fcf-protection on x86, -mbranch-protection on 64-bit ARM; each target
# refuses the other's.
set(CMAKE_REQUIRED_FLAGS -Werror)
foreach(flag IN ITEMS -fstack-clash-protection -fcf-protection=full
    -mbranch-protection=standard)
  string(MAKE_C_IDENTIFIER "CIRCLE_CXX_HAS${flag}" result_var)
  check_cxx_compiler_flag("${flag}" ${result_var})
  if(${result_var})
    target_compile_options(circle_hardening INTERFACE "${flag}")
  endif()
endforeach()

# Read-only relocations, resolved at start-up, and a stack that is not
# executable.  A linker that only warns about a flag ignores it, as wasm-ld
# 19 does these.
foreach(flag IN ITEMS -Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)
  string(MAKE_C_IDENTIFIER "CIRCLE_LINKER_HAS${flag}" result_var)
  string(REPLACE "-Wl," "-Wl,--fatal-warnings," checked "${flag}")
  check_linker_flag(CXX "${checked}" ${result_var})
  if(${result_var})
    target_link_options(circle_hardening INTERFACE "${flag}")
  endif()
endforeach()

# Checked string and memory functions need optimisation, so only optimised
# builds get them; a compiler that already defines the macro gets ours.
set(CMAKE_REQUIRED_FLAGS "-Werror -O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3")
check_cxx_source_compiles("${uses_a_buffer}" CIRCLE_CXX_HAS_FORTIFY_SOURCE)
if(CIRCLE_CXX_HAS_FORTIFY_SOURCE)
  target_compile_options(circle_hardening INTERFACE
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
endif()

# Bounds and precondition checks in libstdc++; other libraries ignore it.
target_compile_definitions(circle_hardening INTERFACE _GLIBCXX_ASSERTIONS)

# Position-independent, so the program loads at a random address.  A fully
# static program stays at the address it is linked at: it is not built as a
# static-pie, which would relocate itself.
if(NOT CIRCLE_STATIC)
  check_pie_supported(OUTPUT_VARIABLE pie_message LANGUAGES CXX)
  if(CMAKE_CXX_LINK_PIE_SUPPORTED)
    set_property(TARGET circle_hardening PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
  endif()
endif()
endblock()
