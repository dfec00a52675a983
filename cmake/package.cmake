# The Debian package, made by `cpack -G DEB` in a build configured with CMAKE_INSTALL_PREFIX=/usr
# (scripts/package.sh): geotasks_<version>_<architecture>.deb.
set(GEOTASKS_PACKAGE_MAINTAINER "geotasks developers <geotasks@users.noreply.github.com>"
  CACHE STRING "Maintainer line of the Debian package")
set(GEOTASKS_HOMEPAGE "https://github.com/geotasks/geotasks")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME geotasks)
set(CPACK_PACKAGE_VENDOR "geotasks developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${GEOTASKS_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "surveyor's calculator of resections, intersections and traverses")
set(CPACK_PACKAGE_DESCRIPTION
"Геодезические задачи (geotasks) fixes the plane coordinates of a point from
angles and distances measured at or from known control points: resection,
forward and combined intersection, linear intersection and linear-angular
intersection in three variants. It also adjusts a polygonometric traverse by
the simple method.

Every point is computed by two routes and checked against the tolerances of
the classes of analytical network. Each computation writes a Russian report
that can be saved or printed. The package also holds geotasks-cli, which runs
the same computations from the command line and draws their plans to scale
as PDF, SVG, PNG or DXF files.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${GEOTASKS_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GEOTASKS_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps adds the packages of the libraries the programs link. Qt SVG is not among them: the programs
# write SVG plans themselves (scripts/check-package.sh checks that the package does not depend on it).
# The windows were laid out for Liberation Sans; other sans serif faces work too.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)

# Debian wants its copyright file and a changelog in its own format in the documentation folder.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
include(${CMAKE_CURRENT_LIST_DIR}/debian_changelog.cmake)
geotasks_debian_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(${CMAKE_CURRENT_LIST_DIR}/release_list.cmake)
geotasks_check_release_list(${PROJECT_SOURCE_DIR}/CHANGELOG.md
  ${PROJECT_SOURCE_DIR}/data/${GEOTASKS_APPLICATION_ID}.metainfo.xml)

include(CPack)
