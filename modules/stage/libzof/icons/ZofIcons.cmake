# The framework's icon set ":/icons/default/zof", compiled into the library.
# SVG icons are taken as they are; PNG icons are rendered at build time from
# SVG drawings in png_sources/ by a small headless tool.
set(ZOF_SVG_ICONS
  arrow_left.svg arrow_left_left.svg arrow_left_left_left.svg
  arrow_pipe_left.svg arrow_right.svg arrow_right_pipe.svg
  arrow_right_right.svg arrow_right_right_right.svg
  select_all.svg select_highlight.svg select_invert.svg select_none.svg
  tab_arrow_left.svg tab_arrow_right.svg tab_close.svg tab_plus.svg
  tab_split.svg tab_split_horizontal.svg tab_split_horizontal_inner.svg
  tab_split_horizontal_outer.svg tab_split_vertical.svg
  tab_split_vertical_inner.svg tab_split_vertical_outer.svg)
set(ZOF_PNG_ICONS
  list_bullet_arrow qb_logo_70x70 start_button_menu_indicator
  talvo_kiv_logo welcome_page_background)

add_executable(zof_render_icon ${CMAKE_CURRENT_LIST_DIR}/../tools/zof_render_icon.cpp)
target_link_libraries(zof_render_icon PRIVATE Qt5::Gui Qt5::Svg)
set_target_properties(zof_render_icon PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(_zof_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons/zof)
file(MAKE_DIRECTORY ${_zof_icon_dir})
set(_zof_qrc_entries "")
foreach(svg ${ZOF_SVG_ICONS})
  set(_file ${CMAKE_CURRENT_LIST_DIR}/zof/${svg})
  string(APPEND _zof_qrc_entries "    <file alias=\"${svg}\">${_file}</file>\n")
endforeach()
foreach(name ${ZOF_PNG_ICONS})
  set(_source ${CMAKE_CURRENT_LIST_DIR}/png_sources/${name}.svg)
  set(_png ${_zof_icon_dir}/${name}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:zof_render_icon> ${_source} ${_png}
    DEPENDS zof_render_icon ${_source}
    COMMENT "Rendering icon ${name}.png"
    VERBATIM)
  string(APPEND _zof_qrc_entries "    <file alias=\"${name}.png\">${_png}</file>\n")
endforeach()

set(_zof_qrc ${CMAKE_CURRENT_BINARY_DIR}/zof_icons.qrc)
file(CONFIGURE OUTPUT ${_zof_qrc} CONTENT
"<!DOCTYPE RCC><RCC version=\"1.0\">
  <qresource prefix=\"/icons/default/zof\">
${_zof_qrc_entries}  </qresource>
</RCC>
")
# rcc through Qt's own macro: it reads the generated .qrc for the files it
# depends on, so a changed or newly rendered icon recompiles the set.
qt5_add_resources(ZOF_ICON_RESOURCES ${_zof_qrc})
