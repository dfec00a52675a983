# Installs the programs, the desktop entry, the AppStream metadata, the theme icons and the documentation.
include(GNUInstallDirs)

set(GEOTASKS_ICON_SIZES 16 32 48 64 128 256)
set(geotasks_data ${PROJECT_SOURCE_DIR}/data)

install(TARGETS geotasks geotasks-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# geotasks-plot is no command of its own: it goes to the package's private folder. geotasks-cli finds it there by
# its path relative to the CLI's own folder, which holds wherever the installed tree is moved.
set(GEOTASKS_PRIVATE_BINDIR ${CMAKE_INSTALL_LIBEXECDIR}/geotasks)
install(TARGETS geotasks-plot RUNTIME DESTINATION ${GEOTASKS_PRIVATE_BINDIR})
file(RELATIVE_PATH geotasks_plot_from_bindir ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_LIBEXECDIR}/geotasks)
set_property(SOURCE src/cli/plot_helper.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS GEOTASKS_PLOT_HELPER_FROM_BINDIR="${geotasks_plot_from_bindir}")
install(FILES ${geotasks_data}/${GEOTASKS_APPLICATION_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${geotasks_data}/${GEOTASKS_APPLICATION_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS GEOTASKS_ICON_SIZES)
  install(FILES ${geotasks_data}/icons/hicolor/${size}x${size}/apps/${GEOTASKS_APPLICATION_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${geotasks_data}/icons/hicolor/scalable/apps/${GEOTASKS_APPLICATION_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md CHANGELOG.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
# About's link "Лицензии компонентов" opens the package's copyright file (cmake/package.cmake installs it), found
# by its path relative to the programs' folder.
file(RELATIVE_PATH geotasks_copyright_from_bindir ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DOCDIR}/copyright)
set_property(SOURCE src/shell/component_notices.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS GEOTASKS_COPYRIGHT_FROM_BINDIR="${geotasks_copyright_from_bindir}")

# Renders the PNG icons under data/icons from the program's own drawing of its icon.
add_executable(geotasks-icons EXCLUDE_FROM_ALL tools/icons.cpp)
target_link_libraries(geotasks-icons PRIVATE geotasks_shell)
string(JOIN , geotasks_icon_size_list ${GEOTASKS_ICON_SIZES})
target_compile_definitions(geotasks-icons PRIVATE GEOTASKS_ICON_SIZES=${geotasks_icon_size_list})
