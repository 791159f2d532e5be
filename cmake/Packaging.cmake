# The Debian package (cpack -G DEB, see scripts/package): the two programs,
# the data tree, the desktop entry, the ".ids" type, the icon, the AppStream
# data, the manual pages and the documentation Debian asks for.

set(QUENDRA_METAINFO_ID example.quendra_dvd_slideshow.QuendraDvdSlideshow)
set(QUENDRA_PACKAGE_FILES ${CMAKE_BINARY_DIR}/package)
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/quendra-dvd-slideshow.metainfo.xml.in
  ${QUENDRA_PACKAGE_FILES}/${QUENDRA_METAINFO_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/package/copyright.in ${QUENDRA_PACKAGE_FILES}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/package/changelog.in ${QUENDRA_PACKAGE_FILES}/changelog @ONLY)

# Manual pages and the changelog go compressed, as Debian keeps them.
set(QUENDRA_COMPRESSED)
foreach(source ${CMAKE_SOURCE_DIR}/data/man/quendra-cli.1 ${CMAKE_SOURCE_DIR}/data/man/quendra-dvd-slideshow.1
               ${QUENDRA_PACKAGE_FILES}/changelog)
  get_filename_component(name ${source} NAME)
  set(compressed ${QUENDRA_PACKAGE_FILES}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9nc ${source} > ${compressed}
    DEPENDS ${source} VERBATIM)
  list(APPEND QUENDRA_COMPRESSED ${compressed})
endforeach()
add_custom_target(package-files ALL DEPENDS ${QUENDRA_COMPRESSED})

install(FILES ${QUENDRA_PACKAGE_FILES}/${QUENDRA_METAINFO_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${QUENDRA_PACKAGE_FILES}/quendra-cli.1.gz ${QUENDRA_PACKAGE_FILES}/quendra-dvd-slideshow.1.gz
  DESTINATION share/man/man1)
install(FILES ${QUENDRA_PACKAGE_FILES}/copyright ${QUENDRA_PACKAGE_FILES}/changelog.gz
  DESTINATION share/doc/quendra-dvd-slideshow)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quendra-dvd-slideshow)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quendra DVD Slideshow developers")
set(CPACK_PACKAGE_CONTACT "Quendra DVD Slideshow developers <${QUENDRA_SUPPORT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn photos into a video DVD")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quendra DVD Slideshow makes a video DVD that plays on a television's DVD
player from your photos. Each of up to nine albums becomes a slideshow title
in which the photos move, change with cross-fades and play to music, with
their own adjustments and texts; the disc menu shows a background picture and
one button per album.
.
It writes MPEG files, a DVD-Video folder with an optional disc image, HD
videos, or burns the disc, and previews the disc in a built-in player. The
command-line program quendra-cli runs the same engine without windows.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUENDRA_HOME_PAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries linked come from dpkg-shlibdeps; the tools the runs start, the
# fonts the texts are drawn with, Qt's plugins the windows load and libemf2svg
# (opened when an EMF picture is loaded) are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "dvdauthor, genisoimage, xorriso, fonts-liberation2, qt6-qpa-plugins, qt6-image-formats-plugins, libemf2svg1")
# qt6-translations-l10n: Qt's own texts (standard dialogs) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
include(CPack)
