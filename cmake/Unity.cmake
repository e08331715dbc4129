# Unity builds (-DZELBO_UNITY=ON, used by CI and the sanitizer suite): the sources of a target compile in
# chunks of at most ten files of one folder, so the shared headers are parsed once per chunk instead of
# once per source. A clean build gets several times cheaper; chunks follow folders so that a new file
# changes only its own folder's chunks. Day-to-day builds stay one object per source, which ccache and
# incremental rebuilds suit better.
option(ZELBO_UNITY "Compile the sources in chunks of one folder (faster clean builds)" OFF)

# Further arguments name heavy headers of the target besides the shared ones, precompiled with them.
function(zelbo_unity target)
  if(NOT ZELBO_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A chunk still parses the headers once; precompiled, the heaviest are parsed once per target.
  target_precompile_headers(${target} PRIVATE <functional> <memory> <string> <vector> <nlohmann/json.hpp> ${ARGN})
  # ccache reuses a compile that includes a precompiled header only when told to trust its macros and times.
  get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
  if(launcher MATCHES "ccache")
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "env;CCACHE_SLOPPINESS=pch_defines,time_macros;${launcher}")
  endif()
  # gcc takes the sources included into a chunk for headers and warns of their file-local types.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
    cmake_path(GET path PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR chunk "${count_${key}} / 10")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${key}_${chunk})
  endforeach()
endfunction()
