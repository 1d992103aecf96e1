# The Debian package (make deb): CPack's DEB generator over the installation
# of packaging/install.cmake. CPack is used rather than a debian/ directory
# and dpkg-buildpackage because the install rules are already CMake's: the
# package is that installation, stripped, under /usr, and dpkg-shlibdeps
# reads the shared-library dependencies from the binaries themselves.

set(TERNO_MAINTAINER "TERNO maintainers <terno@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME terno)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TERNO_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "navigation terminal for NMEA 0183 GPS and Loran receivers")
set(CPACK_PACKAGE_DESCRIPTION
    "TERNO is a full-screen, keyboard-driven terminal program for navigators
with a GPS or Loran receiver speaking NMEA 0183 on a serial line or over
the network. It shows live navigation data, keeps a library of 500
waypoints, uploads waypoints and routes to the receiver and prints them.
.
terno-create makes a fresh library, terno-gpx exchanges it as GPX,
terno-sim is a simulated receiver and terno-demo runs TERNO against a
simulated vessel and a recorded receiver.")

# A printer may be a CUPS queue: libcups is loaded then (dlopen), never
# linked, so dpkg-shlibdeps does not see it and it is recommended here by
# the name of the package that holds it on this release.
set(cups_package libcups2)
if(CUPS_LIBRARIES)
  list(GET CUPS_LIBRARIES 0 cups_library)
  file(REAL_PATH ${cups_library} cups_library)
  execute_process(COMMAND dpkg-query -S ${cups_library} OUTPUT_VARIABLE owner
                  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(owner MATCHES "^([^:]+)(:[^:]+)?: ")
    set(cups_package ${CMAKE_MATCH_1})
  endif()
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${cups_package})
# A receiver behind gpsd (TERNO_COM1=gpsd://), and GPX to other formats.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gpsd, gpsbabel")

include(CPack)
