# The module's icon set ":/icons/default/kiv", compiled into the library.
# PNG icons are rendered at build time from our SVG drawings in png_sources/
# by the framework's headless render tool.
set(KIV_PNG_ICONS list_bullet_arrow qb_logo_70x70 talvo_kiv_logo welcome_page_background)

set(_kiv_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons/kiv)
file(MAKE_DIRECTORY ${_kiv_icon_dir})
set(_kiv_qrc_entries "")
foreach(name ${KIV_PNG_ICONS})
  set(_source ${CMAKE_CURRENT_LIST_DIR}/png_sources/${name}.svg)
  set(_png ${_kiv_icon_dir}/${name}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:zof_render_icon> ${_source} ${_png}
    DEPENDS zof_render_icon ${_source}
    COMMENT "Rendering icon ${name}.png"
    VERBATIM)
  string(APPEND _kiv_qrc_entries "    <file alias=\"${name}.png\">${_png}</file>\n")
endforeach()

set(_kiv_qrc ${CMAKE_CURRENT_BINARY_DIR}/kiv_icons.qrc)
file(CONFIGURE OUTPUT ${_kiv_qrc} CONTENT
"<!DOCTYPE RCC><RCC version=\"1.0\">
  <qresource prefix=\"/icons/default/kiv\">
${_kiv_qrc_entries}  </qresource>
</RCC>
")
# rcc through Qt's own macro, which reads the generated .qrc for the files
# it depends on.
qt5_add_resources(KIV_ICON_RESOURCES ${_kiv_qrc})
