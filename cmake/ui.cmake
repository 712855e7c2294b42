# Shared build settings and the two helpers every folder uses.

add_library(ui_options INTERFACE)
target_compile_options(ui_options INTERFACE -Wall -Wextra -Wpedantic)
if(UI_WERROR)
  target_compile_options(ui_options INTERFACE -Werror)
endif()
if(UI_SANITIZE)
  target_compile_options(ui_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(ui_options INTERFACE -fsanitize=address,undefined)
endif()
if(UI_FUZZ_MODEL)
  # Comparison feedback for libFuzzer's value profile (g++ offers no edge coverage it accepts).
  target_compile_options(ui_options INTERFACE -fsanitize-coverage=trace-cmp)
endif()
target_include_directories(ui_options INTERFACE ${PROJECT_SOURCE_DIR})

# ui_layer_library(<target> [DEPS <targets>...] [EXTRA_SOURCES <files>...])
# One static library from every .cpp under the calling folder (recursively); a folder of headers
# only is an interface library.
function(ui_layer_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTRA_SOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources AND NOT ARG_EXTRA_SOURCES)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ui_options ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources} ${ARG_EXTRA_SOURCES})
  target_link_libraries(${target} PUBLIC ui_options ${ARG_DEPS})
endfunction()

# ui_types_library(<target> ROOT <folder> [EXCLUDE <subfolders>...] [DEPS <targets>...])
# One static library from every .cpp in every subfolder of <folder> except the excluded ones.
# The glob is re-checked at build time, so a file added to any subfolder, new or old, joins the
# library on the next build; folders without sources add nothing.
function(ui_types_library target)
  cmake_parse_arguments(ARG "" "ROOT" "EXCLUDE;DEPS" ${ARGN})
  set(root ${PROJECT_SOURCE_DIR}/${ARG_ROOT})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp)
  foreach(skip IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${root}/${skip}/")
  endforeach()
  # Sources sitting directly in the root folder belong to no folder of types.
  list(FILTER sources EXCLUDE REGEX "^${root}/[^/]+$")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ui_options ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ui_options ${ARG_DEPS})
  endif()
endfunction()

# ui_test_area(<area> DEPS <targets>...)
# One GoogleTest program per area from every .cpp in tests/<area>/ and its family folders,
# labelled with the area.
function(ui_test_area area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${area} ${sources})
  target_link_libraries(test_${area} PRIVATE ui_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(test_${area} PROPERTIES LABELS ${area} DISCOVERY_TIMEOUT 60)
endfunction()
