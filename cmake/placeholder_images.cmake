# Placeholder embedded images, made at build time.
#
#   ui_placeholder_image(<name> <bytes> <png|svg> <width> <height> [BLOCK <block>])
#       records one image of exactly <bytes> bytes (a <width> x <height> picture); images with
#       the same BLOCK lie one after another in one array, in the order they are recorded.
#   ui_placeholder_images_from_table(<file.def>)
#       records every UI_PLACEHOLDER_IMAGE(name, block, bytes, format, width, height) row of a
#       table that C++ includes as well.
#   ui_placeholder_images_add(<target>)
#       generates one source per block with ui_placeholder_gen and adds them to <target>.
#
# Nothing binary is kept in the source tree: the generator is built first and writes the byte
# arrays into the build tree.

set(UI_PLACEHOLDER_DIR ${CMAKE_CURRENT_LIST_DIR}/placeholder_images)

function(ui_placeholder_image name bytes format width height)
  cmake_parse_arguments(ARG "" "BLOCK" "" ${ARGN})
  if(NOT ARG_BLOCK)
    set(ARG_BLOCK ${name})
  endif()
  if(NOT format MATCHES "^(png|svg)$")
    message(FATAL_ERROR "ui_placeholder_image(${name}): format must be png or svg, not ${format}")
  endif()
  if(NOT bytes MATCHES "^[0-9]+$" OR NOT width MATCHES "^[1-9][0-9]*$" OR NOT height MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "ui_placeholder_image(${name}): bad byte count or size")
  endif()
  get_property(blocks GLOBAL PROPERTY UI_PLACEHOLDER_BLOCKS)
  if(NOT ARG_BLOCK IN_LIST blocks)
    set_property(GLOBAL APPEND PROPERTY UI_PLACEHOLDER_BLOCKS ${ARG_BLOCK})
  endif()
  set_property(GLOBAL APPEND PROPERTY UI_PLACEHOLDER_BLOCK_${ARG_BLOCK} ${name} ${bytes} ${format} ${width} ${height})
endfunction()

function(ui_placeholder_images_from_table table)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} rows REGEX "^UI_PLACEHOLDER_IMAGE\\(")
  set(pattern "^UI_PLACEHOLDER_IMAGE\\( *([a-z0-9_]+), *([a-z0-9_]+), *([0-9]+), *([a-z]+), *([0-9]+), *([0-9]+) *\\)")
  foreach(row IN LISTS rows)
    if(NOT row MATCHES "${pattern}")
      message(FATAL_ERROR "${table}: cannot read the row: ${row}")
    endif()
    ui_placeholder_image(${CMAKE_MATCH_1} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6}
                         BLOCK ${CMAKE_MATCH_2})
  endforeach()
endfunction()

function(ui_placeholder_images_add target)
  if(NOT TARGET ui_placeholder_gen)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(UI_PLACEHOLDER_PNG REQUIRED IMPORTED_TARGET libpng)
    add_executable(ui_placeholder_gen ${UI_PLACEHOLDER_DIR}/generate.cpp)
    target_link_libraries(ui_placeholder_gen PRIVATE PkgConfig::UI_PLACEHOLDER_PNG)
    target_compile_options(ui_placeholder_gen PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${UI_WERROR}>:-Werror>)
  endif()
  set(out_dir ${CMAKE_BINARY_DIR}/generated/placeholder_images)
  file(MAKE_DIRECTORY ${out_dir})
  get_property(blocks GLOBAL PROPERTY UI_PLACEHOLDER_BLOCKS)
  foreach(block IN LISTS blocks)
    get_property(images GLOBAL PROPERTY UI_PLACEHOLDER_BLOCK_${block})
    set(out ${out_dir}/${block}.cpp)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ui_placeholder_gen ${out} ${block} ${images}
      DEPENDS ui_placeholder_gen
      COMMENT "Placeholder images: ${block}"
      VERBATIM)
    target_sources(${target} PRIVATE ${out})
  endforeach()
endfunction()
