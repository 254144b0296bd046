# What `cmake --install` puts where on Linux, and the Debian package made of it with CPack
# (scripts/build-deb.sh): both programs, the sample with a profile naming where it is installed,
# the variant tables (data/variants/, when there), the program's catalog and user's guide, the desktop entry, its
# icon in the hicolor sizes, the AppStream metadata, the manual pages and zanod-cli's bash
# completion.
include(GNUInstallDirs)
set(ZANOD_PACKAGE_MAINTAINER "zanod developers <zanod@example.org>" CACHE STRING
    "The Debian package's maintainer")
set(linux_package "${PROJECT_SOURCE_DIR}/scripts/linux-package")
set(staged "${PROJECT_BINARY_DIR}/linux-package")
set(sample_dir "${CMAKE_INSTALL_DATADIR}/zanod/sample")

install(TARGETS zanod-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${PROJECT_SOURCE_DIR}/data/sample.db" "${PROJECT_SOURCE_DIR}/data/itaiji.txt"
        DESTINATION ${sample_dir})
if(EXISTS "${PROJECT_SOURCE_DIR}/data/variants")
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/data/variants/" DESTINATION "${CMAKE_INSTALL_DATADIR}/zanod/variants")
endif()
install(FILES "${linux_package}/zanod-cli.bash-completion" RENAME zanod-cli
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions")

# Made at build time: the sample's profile, the manual pages and the changelog, compressed as
# Debian keeps them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(ZANOD_GZIP gzip REQUIRED)
set(staged_files "${staged}/zanod.ini")
add_custom_command(OUTPUT "${staged}/zanod.ini"
                   COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/scripts/sample_profile.py"
                           --data "${CMAKE_INSTALL_PREFIX}/${sample_dir}"
                           --variants "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zanod/variants" "${staged}/zanod.ini"
                   DEPENDS "${PROJECT_SOURCE_DIR}/data/zanod.ini" "${PROJECT_SOURCE_DIR}/scripts/sample_profile.py"
                   VERBATIM)
set(manual_pages zanod-cli.1)
if(ZANOD_GUI)
  list(APPEND manual_pages zanod.1)
endif()
foreach(source IN LISTS manual_pages ITEMS changelog)
  configure_file("${linux_package}/${source}" "${staged}/${source}" @ONLY)
  add_custom_command(OUTPUT "${staged}/${source}.gz"
                     COMMAND ${ZANOD_GZIP} -9 -n -f -k "${staged}/${source}"
                     DEPENDS "${staged}/${source}" VERBATIM)
  list(APPEND staged_files "${staged}/${source}.gz")
endforeach()
add_custom_target(zanod_linux_package_files ALL DEPENDS ${staged_files})
install(FILES "${staged}/zanod.ini" DESTINATION ${sample_dir})
list(TRANSFORM manual_pages APPEND ".gz" OUTPUT_VARIABLE compressed_pages)
list(TRANSFORM compressed_pages PREPEND "${staged}/")
install(FILES ${compressed_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${staged}/changelog.gz" "${linux_package}/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

if(ZANOD_GUI)
  install(TARGETS zanod RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES "${ZANOD_CATALOG}" DESTINATION "${CMAKE_INSTALL_LOCALEDIR}/ja/LC_MESSAGES")
  install(FILES "${PROJECT_SOURCE_DIR}/docs/help/zanod-guide.txt" DESTINATION "${CMAKE_INSTALL_DATADIR}/zanod/help")
  install(FILES "${linux_package}/org.zanod.Zanod.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  configure_file("${linux_package}/org.zanod.Zanod.metainfo.xml" "${staged}/org.zanod.Zanod.metainfo.xml" @ONLY)
  install(FILES "${staged}/org.zanod.Zanod.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  # The icon drawn at each of the desktop's usual sizes, and as it is drawn.
  find_program(ZANOD_RSVG_CONVERT rsvg-convert REQUIRED)
  set(icons)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png "${staged}/icons/${size}x${size}/zanod.png")
    file(MAKE_DIRECTORY "${staged}/icons/${size}x${size}")
    add_custom_command(OUTPUT "${png}"
                       COMMAND ${ZANOD_RSVG_CONVERT} -w ${size} -h ${size} -o "${png}" "${PROJECT_SOURCE_DIR}/res/zanod.svg"
                       DEPENDS "${PROJECT_SOURCE_DIR}/res/zanod.svg" VERBATIM)
    list(APPEND icons "${png}")
    install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
  endforeach()
  add_custom_target(zanod_desktop_icons ALL DEPENDS ${icons})
  install(FILES "${PROJECT_SOURCE_DIR}/res/zanod.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zanod)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${ZANOD_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-text search of Japanese text databases in CP932")
set(CPACK_PACKAGE_DESCRIPTION "zanod searches Japanese texts kept as text databases in CP932 (Shift-JIS):
KWIC concordances, every hit centred in its context with the location mark of
its record, GREP searches over folders of files, the gaiji list of a file, and
keys expanded to their variant characters. It comes as a desktop program,
zanod, and a command line, zanod-cli, with a sample database.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages from what the programs link (dpkg-shlibdeps); the Japanese faces the
# window names and the toolkit's Japanese dialogs are recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, wx3.2-i18n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
include(CPack)
