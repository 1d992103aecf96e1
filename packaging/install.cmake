# What an installation holds beside the four programs (CMakeLists.txt
# installs those): terno-demo, the manual pages, the documents of
# /usr/share/doc/terno and the sample data of /usr/share/terno. It is the
# same for `make install` and for the Debian package (packaging/deb.cmake),
# so what a package holds can be tried without building one.

# terno-demo finds the programs beside itself and the receiver logs at a
# path relative to them, fixed here: from the build tree, the source tree's
# data/; once installed, DATADIR/terno under the same prefix, wherever the
# tree is put (a PREFIX, a DESTDIR).
set(TERNO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/terno)
file(RELATIVE_PATH TERNO_DEMO_DATA ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/data)
configure_file(scripts/terno-demo.in ${CMAKE_BINARY_DIR}/terno-demo @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
file(RELATIVE_PATH TERNO_DEMO_DATA ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TERNO_INSTALL_DATADIR})
configure_file(scripts/terno-demo.in ${CMAKE_BINARY_DIR}/installed/terno-demo @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/installed/terno-demo DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages and the changelog compressed as Debian keeps them: gzip -9,
# without the name and time stamp, so that a rebuild gives the same bytes.
set(installed_files)
function(terno_gzip source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" sh ${source} ${output}
                     DEPENDS ${source} VERBATIM)
  set(installed_files ${installed_files} ${output} PARENT_SCOPE)
endfunction()

foreach(page terno terno-create terno-gpx terno-sim terno-demo)
  terno_gzip(${CMAKE_SOURCE_DIR}/man/${page}.1 ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

terno_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz README.md packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The sample library is the one terno-sim writes, made by the build; the one
# of an earlier build goes first, as terno-sim never writes over a library.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sample/GPSWPT.DAT
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/sample
                   COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/sample/GPSWPT.DAT
                   COMMAND terno-sim library ${CMAKE_BINARY_DIR}/sample/GPSWPT.DAT
                   DEPENDS terno-sim VERBATIM)
list(APPEND installed_files ${CMAKE_BINARY_DIR}/sample/GPSWPT.DAT)
install(FILES ${CMAKE_BINARY_DIR}/sample/GPSWPT.DAT DESTINATION ${TERNO_INSTALL_DATADIR})
file(GLOB nmea_logs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/nmea/*.log)
install(FILES ${nmea_logs} DESTINATION ${TERNO_INSTALL_DATADIR}/nmea)

add_custom_target(terno_installed_files ALL DEPENDS ${installed_files})
