# What `cmake --install` puts where, and the Debian package CPack makes of it (tools/package).
include(GNUInstallDirs)
# Installing (and packaging) takes the built game as it is instead of building every test and bench first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

install(TARGETS zelbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game finds PREFIX/share/zelbo/assets from PREFIX/bin/zelbo (see DefaultAssets in app/zelbo/main.cpp).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zelbo/assets)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zelbo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/Icons/zelbo-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zelbo.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The native plugin's Java classes, for --native java (see NativeJar in app/zelbo/main.cpp).
install_jar(zelbo_native_jar DESTINATION ${CMAKE_INSTALL_DATADIR}/zelbo/java)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelbo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Pull back to jump, pull again in the air to dash through the enemy stickmen \
in slow motion, and spare the allies. Short levels, played with one finger or the mouse.")
set(CPACK_PACKAGE_VENDOR "The Zelbo developers")
set(CPACK_PACKAGE_CONTACT "The Zelbo developers <zelbo@localhost>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/packaging/copyright)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Runtime dependencies come from the shared libraries the binary links (dpkg-shlibdeps), so no build-only
# package is ever asked for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Offscreen screenshots and GLES need Mesa's EGL, which the binary loads at run time rather than links.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libegl1, libgl1-mesa-dri")
# --native java loads the JVM at run time; the game runs without it otherwise.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "openjdk-17-jre-headless")
include(CPack)
