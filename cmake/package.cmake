# A Debian package of what cmake/install.cmake lays out, built by scripts/package with CPack.
# Runtime dependencies come from the shared libraries the programs link (dpkg-shlibdeps),
# plus the font the game writes with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME silabeo)
set(CPACK_PACKAGE_VENDOR "Tavimoro")
set(CPACK_PACKAGE_CONTACT "Tavimoro <silabeo@tavimoro.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spanish reading game for young children, syllable by syllable")
set(CPACK_PACKAGE_DESCRIPTION "Silabeo is a touch-screen game for children of four to seven who are
learning to read Spanish syllable by syllable. From a menu the child opens four
small games: counting the syllables of a pictured word, finding the picture
whose word has another number of syllables, dragging the missing syllable into
a word, and meeting a consonant's syllable family. Every instruction is
spoken, so a child who cannot read yet finds the way alone.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tavimoro.com")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl, SDL_mixer and SDL_image are loaded at run time, so dpkg-shlibdeps does not see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, libcurl4, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
