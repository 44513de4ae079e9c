# Warnings are errors in our own code; third-party headers are included as system headers.
set(TILEFLEET_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
                       -Woverloaded-virtual -Wnull-dereference -Werror)
# g++ 12 at -O3 reports overlapping copies inside libstdc++'s std::string assignment that cannot
# happen (GCC bug 105651, mended in g++ 13); it would fail the optimised build on a plain `s = "[]"`.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND TILEFLEET_WARNINGS -Wno-restrict)
endif()

function(tilefleet_warnings target)
  target_compile_options(${target} PRIVATE ${TILEFLEET_WARNINGS})
endfunction()

# Collects the sources of one of our libraries; new files are picked up at the next build.
function(tilefleet_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# One of our libraries made of every .cpp under `dir` (an interface library while it has none).
# Our libraries are always linked whole: types, templates, scenes and console commands register
# themselves from static initialisers in files nothing else refers to.
function(tilefleet_library name dir)
  tilefleet_sources(found ${dir})
  list(FILTER found EXCLUDE REGEX ".*/main\\.cpp$")
  set(deps)
  foreach(dep ${ARGN})
    get_target_property(kind ${dep} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      list(APPEND deps "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  if(found)
    add_library(${name} STATIC ${found})
    target_link_libraries(${name} PUBLIC ${deps})
    tilefleet_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()
