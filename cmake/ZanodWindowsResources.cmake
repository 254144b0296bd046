# The resources of the Windows programs (res/windows/): the icon made from res/zanod.svg, the
# version information from the project's version and the manifest.
#
#     zanod_windows_resources(TARGET DESCRIPTION [DESKTOP])
#
# DESKTOP adds the toolkit's own resources (cursors, the standard icons), its Japanese catalog and
# the program's own (res/po/), loaded from the program itself (app/desktop_language.cpp), so that zanod.exe needs no files
# beside it for its dialogs to speak Japanese.
set(ZANOD_RESOURCE_DIR "${PROJECT_BINARY_DIR}/windows-resources")
# The toolkit's catalog of the same release as the toolkit built for Windows (wx3.2-i18n).
set(ZANOD_WX_JAPANESE_CATALOG "/usr/share/locale/ja/LC_MESSAGES/wxstd-3.2.mo" CACHE FILEPATH
    "The toolkit's Japanese catalog, built into zanod.exe")

find_program(ZANOD_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ZANOD_ICOTOOL icotool REQUIRED)
# The sizes Windows asks for at 96 to 192 DPI: 16 to 32 pixels small, 32 to 64 large.
set(ZANOD_ICON_SIZES 16 20 24 32 40 48 64 256)
# Windows' own icons keep their largest picture as PNG and the others as bitmaps.
set(icon_bitmaps)
foreach(size IN LISTS ZANOD_ICON_SIZES)
  set(png "${ZANOD_RESOURCE_DIR}/zanod-${size}.png")
  add_custom_command(OUTPUT "${png}"
                     COMMAND ${ZANOD_RSVG_CONVERT} -w ${size} -h ${size} -o "${png}" "${PROJECT_SOURCE_DIR}/res/zanod.svg"
                     DEPENDS "${PROJECT_SOURCE_DIR}/res/zanod.svg" VERBATIM)
  if(size LESS 256)
    list(APPEND icon_bitmaps "${png}")
  endif()
endforeach()
add_custom_command(OUTPUT "${ZANOD_RESOURCE_DIR}/zanod.ico"
                   COMMAND ${ZANOD_ICOTOOL} -c -o "${ZANOD_RESOURCE_DIR}/zanod.ico" ${icon_bitmaps}
                           "--raw=${ZANOD_RESOURCE_DIR}/zanod-256.png"
                   DEPENDS ${icon_bitmaps} "${ZANOD_RESOURCE_DIR}/zanod-256.png" VERBATIM)
add_custom_target(zanod_windows_icon DEPENDS "${ZANOD_RESOURCE_DIR}/zanod.ico")
configure_file("${PROJECT_SOURCE_DIR}/res/windows/zanod.manifest.in" "${ZANOD_RESOURCE_DIR}/zanod.manifest" @ONLY)

function(zanod_windows_resources target description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "DESKTOP" "" "")
  set(ZANOD_RC_NAME "${target}")
  set(ZANOD_RC_FILE_NAME "${target}.exe")
  set(ZANOD_RC_DESCRIPTION "${description}")
  set(ZANOD_RC_EXTRA "")
  if(arg_DESKTOP)
    configure_file("${ZANOD_WX_JAPANESE_CATALOG}" "${ZANOD_RESOURCE_DIR}/wxstd-ja.mo" COPYONLY)
    # The toolkit's resources without its manifest (the program's own is above); the catalogs are
    # named as the toolkit's resource loader looks for them, DOMAIN_LANGUAGE.
    string(CONCAT ZANOD_RC_EXTRA "#define wxUSE_NO_MANIFEST 1\n#include \"wx/msw/wx.rc\"\n"
                  "\"wxstd-3.2_ja\" MOFILE \"wxstd-ja.mo\"\n"
                  "zanod_ja MOFILE \"${ZANOD_CATALOG}\"\n")
    add_dependencies(${target} zanod_catalog)
  endif()
  set(rc "${ZANOD_RESOURCE_DIR}/${target}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/res/windows/program.rc.in" "${rc}" @ONLY)
  target_sources(${target} PRIVATE "${rc}")
  set_source_files_properties("${rc}" PROPERTIES
                              OBJECT_DEPENDS "${ZANOD_RESOURCE_DIR}/zanod.ico;${ZANOD_RESOURCE_DIR}/zanod.manifest"
                              INCLUDE_DIRECTORIES "${ZANOD_RESOURCE_DIR};${wxWidgets_INCLUDE_DIRS}")
  add_dependencies(${target} zanod_windows_icon)
endfunction()
