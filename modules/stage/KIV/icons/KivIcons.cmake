# The module's icon set ":/icons/default/kiv", compiled into the library.
# PNG icons are rendered at build time from our SVG drawings in png_sources/
# by the framework's headless render tool (zof_add_icon_set, ZofIcons.cmake).
zof_add_icon_set(KIV_ICON_RESOURCES kiv
  PNG list_bullet_arrow qb_logo_70x70 talvo_kiv_logo welcome_page_background)
