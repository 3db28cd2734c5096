# The framework's icon set ":/icons/default/zof", compiled into the library,
# and the function that modules build their own icon sets with.

add_executable(zof_render_icon ${CMAKE_CURRENT_LIST_DIR}/../tools/zof_render_icon.cpp)
target_link_libraries(zof_render_icon PRIVATE Qt5::Gui Qt5::Svg)
set_target_properties(zof_render_icon PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# zof_add_icon_set(<out-var> <set> [SVG <file>...] [PNG <name>...])
# Compiles the icon set ":/icons/default/<set>" into Qt resources, whose
# sources are appended to <out-var>. Paths are those of the calling list
# file's folder: SVG icons are taken as they are from <set>/; PNG icons are
# rendered at build time from png_sources/<name>.svg by zof_render_icon.
function(zof_add_icon_set out set)
  cmake_parse_arguments(ARG "" "" "SVG;PNG" ${ARGN})
  set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons/${set})
  file(MAKE_DIRECTORY ${icon_dir})
  set(entries "")
  foreach(svg ${ARG_SVG})
    set(file ${CMAKE_CURRENT_LIST_DIR}/${set}/${svg})
    string(APPEND entries "    <file alias=\"${svg}\">${file}</file>\n")
  endforeach()
  foreach(name ${ARG_PNG})
    set(source ${CMAKE_CURRENT_LIST_DIR}/png_sources/${name}.svg)
    set(png ${icon_dir}/${name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              $<TARGET_FILE:zof_render_icon> ${source} ${png}
      DEPENDS zof_render_icon ${source}
      COMMENT "Rendering icon ${name}.png"
      VERBATIM)
    string(APPEND entries "    <file alias=\"${name}.png\">${png}</file>\n")
  endforeach()

  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${set}_icons.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
"<!DOCTYPE RCC><RCC version=\"1.0\">
  <qresource prefix=\"/icons/default/${set}\">
${entries}  </qresource>
</RCC>
")
  # rcc through Qt's own macro: it reads the generated .qrc for the files it
  # depends on, so a changed or newly rendered icon recompiles the set.
  qt5_add_resources(resources ${qrc})
  set(${out} ${${out}} ${resources} PARENT_SCOPE)
endfunction()

zof_add_icon_set(ZOF_ICON_RESOURCES zof
  SVG
    arrow_left.svg arrow_left_left.svg arrow_left_left_left.svg
    arrow_pipe_left.svg arrow_right.svg arrow_right_pipe.svg
    arrow_right_right.svg arrow_right_right_right.svg
    select_all.svg select_highlight.svg select_invert.svg select_none.svg
    tab_arrow_left.svg tab_arrow_right.svg tab_close.svg tab_plus.svg
    tab_split.svg tab_split_horizontal.svg tab_split_horizontal_inner.svg
    tab_split_horizontal_outer.svg tab_split_vertical.svg
    tab_split_vertical_inner.svg tab_split_vertical_outer.svg
  PNG
    list_bullet_arrow qb_logo_70x70 start_button_menu_indicator
    talvo_kiv_logo welcome_page_background)
