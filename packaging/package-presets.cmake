# Prints each package preset of CMakePresets.json and of the files that it
# includes, with the configure preset that it packages: "PRESET CONFIGURE",
# one a line, each file's in its order, an included file's before those of
# the file that includes it.
# usage: cmake -P packaging/package-presets.cmake
cmake_minimum_required(VERSION 3.25)

function(print_package_presets file)
  file(READ "${file}" json)
  cmake_path(GET file PARENT_PATH folder)
  string(JSON includes ERROR_VARIABLE none GET "${json}" include)
  if(NOT none)
    string(JSON count LENGTH "${includes}")
    foreach(i RANGE 1 ${count})
      math(EXPR i "${i} - 1")
      string(JSON included GET "${includes}" ${i})
      cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${folder}" NORMALIZE)
      print_package_presets("${included}")
    endforeach()
  endif()
  string(JSON presets ERROR_VARIABLE none GET "${json}" packagePresets)
  if(NOT none)
    string(JSON count LENGTH "${presets}")
    foreach(i RANGE 1 ${count})
      math(EXPR i "${i} - 1")
      string(JSON name GET "${presets}" ${i} name)
      string(JSON configure GET "${presets}" ${i} configurePreset)
      execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${name} ${configure}")
    endforeach()
  endif()
endfunction()

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
print_package_presets("${root}/CMakePresets.json")
