# The Windows programs' resources: icon and version for each executable, and Qt's Russian texts compiled into the
# GUI (a static Qt has no translations folder beside it).
set(GEOTASKS_WINDOWS_ICON ${PROJECT_SOURCE_DIR}/data/windows/geotasks.ico)

function(geotasks_windows_resources target description)
  set(resource_target ${target})
  set(resource_file_name ${target}.exe)
  set(resource_description ${description})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/generated/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
enable_language(RC)
geotasks_windows_resources(geotasks "Geodetic tasks")
geotasks_windows_resources(geotasks-cli "Geodetic tasks, command line")
geotasks_windows_resources(geotasks-plot "Geodetic tasks, plan painter")

# Read from :/qt-translations by shell::installQtTranslations.
set(GEOTASKS_QT_TRANSLATION /usr/share/qt6/translations/qtbase_ru.qm CACHE FILEPATH "Qt's Russian translation")
if(NOT EXISTS ${GEOTASKS_QT_TRANSLATION})
  message(FATAL_ERROR "${GEOTASKS_QT_TRANSLATION} is missing: install qt6-translations-l10n")
endif()
qt_add_resources(geotasks_app qt_translations PREFIX /qt-translations BASE /usr/share/qt6/translations
  FILES ${GEOTASKS_QT_TRANSLATION})
target_compile_definitions(geotasks_shell PRIVATE GEOTASKS_EMBEDDED_QT_TRANSLATIONS)
