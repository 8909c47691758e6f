# Helpers that keep the layers apart and the build quick.

# Lets `target` and its users include the given folders, and nothing that lies beside them: each is
# linked into an include root of the target's own, at its path below `base`.
function(expose_headers target base)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${base}/${folder}" "${root}/${folder}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# Sets `variable` to every source file below the given folders.
function(sources_in variable)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

set(STANDARD_HEADERS
  <algorithm> <any> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory>
  <numeric> <optional> <random> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>)
