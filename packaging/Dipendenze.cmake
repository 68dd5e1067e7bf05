# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): the libraries the programs and
# the unpacker link, as dpkg-shlibdeps names their packages, go into the program package's
# Depends. CPack's own scan (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) would do the same but also call
# ldconfig from the maintainer scripts, for the private unpacker the loader never looks at.
# So the libraries of the .jpz files, pugixml and libzip, come in as libpugixml1v5 and libzip4.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include(${CPACK_SELVRA_ESEGUIBILI})
# dpkg-shlibdeps reads a debian/control, any, in the folder it runs in.
file(WRITE ${CPACK_SELVRA_SHLIBDEPS}/debian/control "")
execute_process(COMMAND dpkg-shlibdeps -O ${SELVRA_ESEGUIBILI} WORKING_DIRECTORY ${CPACK_SELVRA_SHLIBDEPS}
                RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE errori OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT esito EQUAL 0 OR NOT uscita MATCHES "^shlibs:Depends=")
  message(FATAL_ERROR "dpkg-shlibdeps: ${errori}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" librerie "${uscita}")
string(APPEND CPACK_DEBIAN_PROGRAMMA_PACKAGE_DEPENDS ", ${librerie}")
# The setter's archive links SQLite; a package without it would start and fail at the first use.
if(NOT librerie MATCHES "libsqlite3-0")
  message(FATAL_ERROR "dpkg-shlibdeps non nomina libsqlite3-0: ${librerie}")
endif()
