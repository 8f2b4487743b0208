# A layer is one library target made of every source under its folder; a new file
# needs no edit here. A layer's headers are reached through an include root of its own
# (bimbly_include_root), so a target sees the layers it links and no other: an include the
# wrong way ("game/..." in engine/) fails to compile. Our own code builds with -Wall -Wextra,
# and with warnings as errors when BIMBLY_WERROR is on (scripts/test and .ci/run turn it on).
function(bimbly_layer target dir)
  cmake_parse_arguments(L "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(ex IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ex}")
  endforeach()
  add_library(${target} STATIC ${sources})
  file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${dir}")
  bimbly_include_root(${target} PUBLIC ${folder})
  bimbly_warnings(${target})
  bimbly_precompiled_headers(${target})
endfunction()

# The standard and third-party headers that nearly every file of a target reads, parsed
# once for the target instead of once per file (our own headers stay out, so the include
# roots still decide what a file sees). Debug builds only: with g++ 12 at -O2/-O3, code
# built on a precompiled libstdc++ gets false -Wstringop-overflow reports from std::string.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them.
function(bimbly_precompiled_headers target)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_precompile_headers(${target} PRIVATE
      <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string> <string_view>
      <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
  endif()
endfunction()

# Gives `target` an include root that shows the source folder `folder` ("engine",
# "tests/game") under its own name and nothing else: a folder in the build tree that holds a
# single link to it. Includes that climb out of a folder with "../" do not go through a
# root; tests/layering_test.sh checks those.
function(bimbly_include_root target scope folder)
  string(REPLACE "/" "_" name "${folder}")
  set(root "${CMAKE_BINARY_DIR}/include_roots/${name}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(${target} ${scope} "${root}")
endfunction()

function(bimbly_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(BIMBLY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # A unity batch includes the sources as if they were headers, so g++ reports a coroutine
  # frame holding a lambda of its own file as a type without linkage used in a header.
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  # g++ 12 at -O2/-O3 reports std::string concatenation in libstdc++ as overlapping
  # memcpy (a known false positive of -Wrestrict); the debug build keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
  endif()
endfunction()
