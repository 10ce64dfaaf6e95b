# Lays Silabeo out as Debian lays out games: the program in games/, its pictures, voices,
# sounds and their lists in share/games/silabeo/ (found from the program at run time, so any prefix works),
# the desktop program in libexec/silabeo/, and the menu entry, metadata, icons, manual page,
# licence and credits where a desktop and dpkg look for them.
set(SILABEO_DATA_DIR share/games/silabeo)
set(SILABEO_APP_ID com.tavimoro.silabeo)
set(SILABEO_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(SILABEO_DOC_DIR share/doc/silabeo)

install(TARGETS silabeo RUNTIME DESTINATION games)
install(TARGETS silabeo-desktop RUNTIME DESTINATION libexec/silabeo)
# Everything in assets/ but its notes for developers (the credits go to the doc folder).
install(DIRECTORY assets/ DESTINATION ${SILABEO_DATA_DIR} PATTERN README.md EXCLUDE PATTERN CREDITS.md EXCLUDE)

install(FILES ${SILABEO_PACKAGING}/${SILABEO_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${SILABEO_PACKAGING}/${SILABEO_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${SILABEO_PACKAGING}/icons/silabeo.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${SILABEO_APP_ID}.svg)
foreach(size 48 64 128 256 512)
  install(FILES ${SILABEO_PACKAGING}/icons/silabeo-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME ${SILABEO_APP_ID}.png)
endforeach()

# The manual page and the changelog carry the version; dpkg wants both compressed, without
# a time stamp so that two builds give the same bytes.
set(SILABEO_GENERATED_DOCS ${CMAKE_BINARY_DIR}/packaging)
configure_file(${SILABEO_PACKAGING}/silabeo.6.in ${SILABEO_GENERATED_DOCS}/silabeo.6 @ONLY)
configure_file(${SILABEO_PACKAGING}/changelog.in ${SILABEO_GENERATED_DOCS}/changelog @ONLY)

# The copyright file names every Twemoji picture, from the pictures' index.
file(STRINGS ${CMAKE_SOURCE_DIR}/assets/pictures.tsv silabeo_picture_lines ENCODING UTF-8)
set(SILABEO_TWEMOJI_FILES "")
foreach(line IN LISTS silabeo_picture_lines)
  if(line MATCHES "^([^\t]+)\ttwemoji ")
    string(APPEND SILABEO_TWEMOJI_FILES "\n assets/pictures/${CMAKE_MATCH_1}.svg")
  endif()
endforeach()
configure_file(${SILABEO_PACKAGING}/copyright.in ${SILABEO_GENERATED_DOCS}/copyright @ONLY)

foreach(doc silabeo.6 changelog)
  add_custom_command(OUTPUT ${SILABEO_GENERATED_DOCS}/${doc}.gz
                     COMMAND gzip -9nfk ${SILABEO_GENERATED_DOCS}/${doc}
                     DEPENDS ${SILABEO_GENERATED_DOCS}/${doc} VERBATIM)
endforeach()
add_custom_target(silabeo_docs ALL DEPENDS ${SILABEO_GENERATED_DOCS}/silabeo.6.gz ${SILABEO_GENERATED_DOCS}/changelog.gz)

install(FILES ${SILABEO_GENERATED_DOCS}/silabeo.6.gz DESTINATION share/man/man6)
install(FILES ${SILABEO_GENERATED_DOCS}/changelog.gz ${SILABEO_GENERATED_DOCS}/copyright DESTINATION ${SILABEO_DOC_DIR})
install(FILES assets/CREDITS.md DESTINATION ${SILABEO_DOC_DIR})
install(FILES README.md DESTINATION ${SILABEO_DOC_DIR})
