# The program's identity: its version is set in project() alone, its application id here. The code reads both from
# a generated header, the install rules and the Debian package from these variables; the files under data/ are
# named after the application id and name it inside.
set(GEOTASKS_APPLICATION_ID io.github.geotasks.Geotasks)

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_identity.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/build_identity.h
  @ONLY)
add_library(geotasks_identity INTERFACE)
target_include_directories(geotasks_identity INTERFACE ${CMAKE_CURRENT_BINARY_DIR}/generated)

target_link_libraries(geotasks_shell PUBLIC geotasks_identity)
target_link_libraries(geotasks_cli_lib PRIVATE geotasks_identity)
