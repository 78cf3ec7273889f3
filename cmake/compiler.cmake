# How every target is compiled: language, warnings, and what makes a rebuild quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "The kind of build" FORCE)
endif()
# Line tables are enough for a stack trace, and far quicker to write than full debug information.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")

add_compile_options(
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
  -Wimplicit-fallthrough -Wcast-qual -Wformat=2
  # Tables leave out the fields whose defaults suit them.
  -Wno-missing-field-initializers
  # g++ 12 sees overlapping copies in plain `"text" + std::string`.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
  $<$<BOOL:${OSKA_WERROR}>:-Werror>)

find_program(OSKA_CCACHE ccache)
if(OSKA_CCACHE)
  # Without these two, ccache passes over every file that uses a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${OSKA_CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(OSKA_MOLD mold)
if(OSKA_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Precompiled, since nearly every file includes most of them.
set(OSKA_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
  <random> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h>)
